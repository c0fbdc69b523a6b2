#pragma once

#include <string>

// Lets the characters' lines through at most one every minDelayBetweenDialogue of game time, so
// a hail of hits or taps never stacks them. The first line always plays.
class DialogueManager {
public:
    static constexpr float minDelayBetweenDialogue = 0.5f;

    static DialogueManager* getInstance();
    // Nothing for a null file.
    static void playDialogue(const std::string* file) { getInstance()->play(file); }

private:
    DialogueManager() = default;
    void play(const std::string* file);

    bool firstLine = true;
    double lastLineTime = 0;
};
