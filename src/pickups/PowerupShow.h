#pragma once

// What every full-screen powerup does around its show: the world freezes while it plays (touches
// still reach the party), then every enemy present takes the blow and the world runs again.
class PowerupShow {
public:
    PowerupShow() = delete;

    // The blow every powerup deals to each enemy present.
    static constexpr int strength = 1500;

    // `holdButtons` keeps the bar's slots off until the show ends; `pauseMusic` silences the
    // wave's track for it.
    static void begin(bool holdButtons, bool pauseMusic);
    // Deals the blow, brings the world and the bar back and, if asked, the music.
    static void end(bool resumeMusic);
};
