/*
 * Speech and weapon sounds take the same path: ask mayPlay with their own last time and interval,
 * then play and record the time. They share firstLine, so whichever plays first clears it for
 * both.
 */
#include "enemies/BossDialogueManager.h"

#include "framework/TimeKeeper.h"
#include "state/Audio.h"

BossDialogueManager* BossDialogueManager::getInstance() {
    static BossDialogueManager instance;
    return &instance;
}

bool BossDialogueManager::mayPlay(double last, double minDelay, double now) const {
    // The last times start at 0, so without firstLine a hurt line at 0.2 s would be refused.
    return firstLine || now - last >= minDelay;
}

void BossDialogueManager::playDialogue(const std::string* file) {
    if (file == nullptr) return;
    double now = TimeKeeper::getInstance()->getTime();
    if (!mayPlay(lastDialogueTime, minDelayBetweenDialogue, now)) return;
    Audio::playDialogue(*file);
    firstLine = false;
    lastDialogueTime = now;
}

void BossDialogueManager::playWeapon(const std::string* file) {
    if (file == nullptr) return;
    double now = TimeKeeper::getInstance()->getTime();
    if (!mayPlay(lastWeaponTime, minDelayBetweenWeapon, now)) return;
    Audio::playWeapon(*file);
    firstLine = false;
    lastWeaponTime = now;
}
