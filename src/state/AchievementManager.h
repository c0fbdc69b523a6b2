#pragma once

// The checks of the survival achievements, called at the moments that can earn them. Each does
// nothing during a cameo run. Earning one unlocks its ally or weapon, puts up its banner and
// saves at once.
class AchievementManager {
public:
    // After the level has counted a survival kill: 500, 1250 and 2000 cats over all runs.
    static void checkCatsKilledAchievements();
    // After a victim is saved in survival: 50 in one run.
    static void checkCivilliansSavedAchievements();
    // After a powerup is used in survival: 200 over all runs.
    static void checkPowerupsUsedAchievements();
    // When the platform reports a shared score.
    static void doTwitterAchievements();
    // Every frame of a survival run, with its score (100 units to the metre).
    static void checkSurvivalDistanceAchievements(float score);
    // When a survival run's score display is set up: playing as Benny.
    static void checkCharacterPlayAsAchievements();

private:
    static void earnIf(int id, bool condition);
};
