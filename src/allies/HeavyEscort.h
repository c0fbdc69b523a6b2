#pragma once

class PlayableBase;

// What a heavy escort's body asks of its arm when the player taps it.
class HeavyEscort {
public:
    virtual ~HeavyEscort() = default;
    // The cooldown bar's call: arm and body ready again.
    virtual void reEnableAfterCooldown() = 0;
    virtual void setMainBody(PlayableBase* body) = 0;
    // Starts the volley if the arm is ready.
    virtual void activate() = 0;
};
