/*
 * Plays a random line for a victim kind, dropping requests that come too soon after the last one
 * played.
 */
#include "enemies/HeadCatDialogueManager.h"

#include "enemies/HeadCatSoundSet.h"
#include "framework/TimeKeeper.h"
#include "state/Audio.h"

#include <string>

HeadCatDialogueManager* HeadCatDialogueManager::getInstance() {
    static HeadCatDialogueManager instance;
    return &instance;
}

void HeadCatDialogueManager::playZombie(int type) {
    play(Group::ZOMBIE, type);
}
void HeadCatDialogueManager::playSaved(int type) {
    play(Group::SAVED, type);
}
void HeadCatDialogueManager::playDeath(int type) {
    play(Group::DEATH, type);
}

void HeadCatDialogueManager::play(Group group, int type) {
    double now = TimeKeeper::getInstance()->getTime();
    // With a delay of 2 and a line played at 10, a request at 11 is dropped and one at 12 plays.
    // firstLine lets the opening line through, as lastLineTime starts at 0.
    if (!firstLine && now - lastLineTime < minDelayBetweenDialogue) return;
    HeadCatSoundSet* sounds = HeadCatSoundSet::getInstance();
    const std::string* file = group == Group::ZOMBIE  ? sounds->getZombieSoundFile(type)
                              : group == Group::SAVED ? sounds->getSavedSoundFile(type)
                                                      : sounds->getDeathSoundFile(type);
    // A kind without lines leaves the timer untouched.
    if (file == nullptr) return;
    Audio::playDialogue(*file);
    firstLine = false;
    lastLineTime = now;
}
