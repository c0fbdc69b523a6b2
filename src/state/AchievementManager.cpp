/*
 * Turns survival progress into unlocks. Each public check leaves at once during a cameo run, then
 * compares a counter, score or character with the achievement table and hands the result to
 * earnIf. That one function guards against earning twice, changes GameState, tells the player and
 * saves, so a check may run every frame.
 */
#include "state/AchievementManager.h"

#include "events/GameEvents.h"
#include "hud/AchievementUnlockedNotification.h"
#include "menus/SurvivalScene.h"
#include "state/AchievementData.h"
#include "state/GameState.h"

namespace {
constexpr int bennyId = 5;

bool inCameo() {
    return GameState::getInstance()->cameoModeActive;
}
// The id is used directly as an index, so the table's rows must stay in id order, 0 to 8.
const AchievementData& row(int id) {
    return AchievementData::achievementData[id];
}
} // namespace

void AchievementManager::earnIf(int id, bool condition) {
    GameState* state = GameState::getInstance();
    // The stored flag makes an achievement a one-time event; without it, a condition that stays
    // true would show the banner and save again on each call.
    if (!condition || state->achievementUnlocked[id]) return;
    state->achievementUnlocked[id] = true;
    const AchievementData& earned = row(id);
    // -1 must be kept out here, as the id indexes the ally arrays.
    if (earned.unlockAlly >= 0) {
        state->allyUnlocked[earned.unlockAlly] = true;
        if (!earned.allyForHire) state->allyPurchased[earned.unlockAlly] = true;
        // Mrs Johnson is the only light ally an achievement gives.
        (earned.allyForHire ? state->newLightAlly : state->newHeavyAlly) = true;
    }
    if (earned.unlockWeapon >= 0) {
        state->weaponUnlocked[earned.unlockWeapon] = true;
        state->weaponBought[earned.unlockWeapon] = true;
        state->newWeapon = true;
    }
    AchievementUnlockedNotification::display(earned.title);
    GameEvents::achievement(id, earned.title);
    state->save();
}

void AchievementManager::checkCatsKilledAchievements() {
    if (inCameo()) return;
    int kills = GameState::getInstance()->survivalCatsKilled;
    // Tests all three thresholds on every call, so a count of 1250 also earns the 500 one if that
    // is still locked.
    for (int id :
         {AchievementData::RED_DAWN, AchievementData::KHAOTIC, AchievementData::CUT_EM_DOWN})
        earnIf(id, kills >= row(id).catsKilled);
}

void AchievementManager::checkCivilliansSavedAchievements() {
    if (inCameo()) return;
    int saved = GameState::getInstance()->survivalCiviliansSaved;
    earnIf(AchievementData::SAVIOR, saved >= row(AchievementData::SAVIOR).victimsSaved);
}

void AchievementManager::checkPowerupsUsedAchievements() {
    if (inCameo()) return;
    int used = GameState::getInstance()->survivalPowerupsUsed;
    earnIf(AchievementData::BOOM_BEAR, used >= row(AchievementData::BOOM_BEAR).powerupsUsed);
}

void AchievementManager::doTwitterAchievements() {
    if (inCameo()) return;
    earnIf(AchievementData::I_LOVE_IT, true);
}

void AchievementManager::checkSurvivalDistanceAchievements(float score) {
    if (inCameo()) return;
    int difficulty = SurvivalScene::getDifficultyLevel();
    // The difficulty must match exactly: a score of 25000 on Hard does not earn the Medium
    // achievement.
    earnIf(AchievementData::KHAOS, difficulty == SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM &&
                                       score >= row(AchievementData::KHAOS).distance);
    earnIf(AchievementData::KATASTROPHE, difficulty == SurvivalScene::SURVIVAL_DIFFICULTY_HARD &&
                                             score >= row(AchievementData::KATASTROPHE).distance);
}

void AchievementManager::checkCharacterPlayAsAchievements() {
    if (inCameo()) return;
    earnIf(AchievementData::BETTER_WATCH_OUT,
           GameState::getInstance()->survivalCharacterId == bennyId);
}
