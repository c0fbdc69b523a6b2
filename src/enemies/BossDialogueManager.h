#pragma once

#include <string>

// Plays the bosses' voice lines and weapon sounds, each kind at most once per interval of game
// time, so that a hail of hits does not stack hurt lines. The very first of a run always plays.
class BossDialogueManager {
public:
    static constexpr double minDelayBetweenDialogue = 0.5;
    static constexpr double minDelayBetweenWeapon = 0.3;

    static BossDialogueManager* getInstance();

    // Nothing for a null file.
    void playDialogue(const std::string* file);
    void playWeapon(const std::string* file);

private:
    BossDialogueManager() = default;
    bool mayPlay(double last, double minDelay, double now) const;

    double lastDialogueTime = 0;
    double lastWeaponTime = 0;
    bool firstLine = true;
};
