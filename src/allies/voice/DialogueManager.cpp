/*
 * Passes a line to Audio only when enough time has gone by since the last one played; a refused
 * line is dropped, not queued.
 */
#include "allies/voice/DialogueManager.h"

#include "framework/TimeKeeper.h"
#include "state/Audio.h"

DialogueManager* DialogueManager::getInstance() {
    static DialogueManager instance;
    return &instance;
}

void DialogueManager::play(const std::string* file) {
    if (file == nullptr) return;
    double now = TimeKeeper::getInstance()->getTime();
    // Refused lines do not restart the wait: after one at 10.0, a line at 10.3 is dropped and one
    // at 10.5 plays.
    if (!firstLine && static_cast<float>(now - lastLineTime) < minDelayBetweenDialogue) return;
    Audio::playDialogue(*file);
    firstLine = false;
    lastLineTime = now;
}
