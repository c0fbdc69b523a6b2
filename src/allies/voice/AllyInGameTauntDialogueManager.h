#pragma once

#include <string>

// The escorts' fight calls: each request speaks only by chance, one in four, so a light ally
// calls out on some of its bursts rather than on every one. Independent of DialogueManager.
class AllyInGameTauntDialogueManager {
public:
    static constexpr float minDelayBetweenDialogue = 0;
    static constexpr double dialogueSpeakProbability = 0.25;

    static AllyInGameTauntDialogueManager* getInstance();
    // Nothing for a null file.
    static void playDialogue(const std::string* file) { getInstance()->play(file); }

private:
    AllyInGameTauntDialogueManager() = default;
    void play(const std::string* file);

    bool firstLine = true;
    double lastLineTime = 0;
};
