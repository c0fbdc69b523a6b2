/*
 * Puts each line through a time check and then a random draw before it reaches Audio.
 */
#include "allies/voice/AllyInGameTauntDialogueManager.h"

#include "framework/TimeKeeper.h"
#include "state/Audio.h"

#include <cstdlib>

AllyInGameTauntDialogueManager* AllyInGameTauntDialogueManager::getInstance() {
    static AllyInGameTauntDialogueManager instance;
    return &instance;
}

void AllyInGameTauntDialogueManager::play(const std::string* file) {
    if (file == nullptr) return;
    double now = TimeKeeper::getInstance()->getTime();
    // With a delay of 0 this refuses a line only if the clock has gone back.
    if (!firstLine && static_cast<float>(now - lastLineTime) < minDelayBetweenDialogue) return;
    // lrand48 stays below 2^31, so the draw lies in 0 to just under 1: 0.2 speaks, 0.3 does not.
    double draw = static_cast<double>(lrand48()) / 2147483648.0;
    // A silent draw leaves the clock alone.
    if (draw > dialogueSpeakProbability) return;
    Audio::playDialogue(*file);
    firstLine = false;
    lastLineTime = now;
}
