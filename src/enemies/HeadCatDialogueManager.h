#pragma once

// Plays the cameo victims' lines, at most one per rate-limit interval of game time.
class HeadCatDialogueManager {
public:
    // 0: every line plays.
    static constexpr double minDelayBetweenDialogue = 0;

    static HeadCatDialogueManager* getInstance();

    void playZombie(int type);
    void playSaved(int type);
    void playDeath(int type);

private:
    HeadCatDialogueManager() = default;
    enum class Group { ZOMBIE, SAVED, DEATH };
    void play(Group group, int type);

    double lastLineTime = 0;
    bool firstLine = true;
};
