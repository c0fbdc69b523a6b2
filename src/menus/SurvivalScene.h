#pragma once

// The survival hub's class-wide setting: the difficulty on the slider, kept across visits and read
// by the money rule and the distance achievements.
class SurvivalScene {
public:
    static constexpr int SURVIVAL_DIFFICULTY_EASY = 0;
    static constexpr int SURVIVAL_DIFFICULTY_MEDIUM = 1;
    static constexpr int SURVIVAL_DIFFICULTY_HARD = 2;

    static int getDifficultyLevel() { return difficultyLevel; }
    static void setDifficultyLevel(int level) { difficultyLevel = level; }

private:
    static inline int difficultyLevel = SURVIVAL_DIFFICULTY_EASY;
};
