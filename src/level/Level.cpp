/*
 * Runs one playable level from setup to the move onward. init resets the shared state and hangs up
 * the clock, touch listener, game loop and pause overlay before handing over to onCreate. During
 * play, kills and money are gathered here; in career they stay in the level until endLevel books
 * the money, applies unlocks and saves. From there the player gets either the tally or
 * continueToNextWave directly, which advances zone and wave and picks the next screen. GameState
 * carries the results between screens, so the order of reading and changing it matters throughout.
 */
#include "level/Level.h"

#include "enemies/BossHealthBar.h"
#include "enemies/EnemyType.h"
#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/GameLoopManager.h"
#include "framework/GameObject.h"
#include "framework/TimeKeeper.h"
#include "hud/PauseOverlay.h"
#include "hud/ReloadNotification.h"
#include "hud/WaveClearUi.h"
#include "level/LevelSceneFactory.h"
#include "menus/CutsceneScene.h"
#include "menus/KMenu.h"
#include "menus/MidWaveScene.h"
#include "menus/SurvivalScene.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/AchievementManager.h"
#include "state/Audio.h"
#include "state/GameState.h"
#include "state/Saturating.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"

#include <cstdlib>
#include <vector>

namespace {

// The isAlly flag decides whether id indexes allyUnlocked or weaponUnlocked, so the same id can
// occur once for each.
struct UnlockRule {
    int zone;
    int wave;
    bool isAlly;
    int id;
};

// Each rule fires once, when a wave at or beyond its zone and wave is completed.
constexpr UnlockRule unlockRules[] = {
    {0, 2, true, 6},  {1, 1, true, 8},  {2, 0, true, 1},  {2, 4, true, 7},  {0, 1, false, 1},
    {0, 4, false, 2}, {1, 2, false, 3}, {2, 1, false, 4}, {3, 1, false, 6},
};

void storeTouch(const engine::Touch* touch) {
    GameState* state = GameState::getInstance();
    state->lastTouchX = touch->getLocation().x;
    state->lastTouchY = touch->getLocation().y;
}

} // namespace

bool Level::init() {
    if (!engine::Layer::init()) return false;
    srand48(engine::wallClockSeconds());
    // A boss wave after the final boss starts green again.
    BossHealthBar::setColor(BossHealthBar::COLOR_GREEN);
    GameState* state = GameState::getInstance();
    // Comes before the ammunition and money lines below, which work on the state as the reset
    // leaves it.
    state->reset();
    ReloadNotification::reset();
    clearKillBuffer();

    TimeKeeper* clock = TimeKeeper::getInstance();
    // The clock is a singleton that may still hang under the previous level, and a node can have
    // only one parent, so it is detached before it is added here.
    clock->removeFromParent();
    addChild(clock);
    clock->scheduleUpdate();

    // A survival character other than 0 starts with the equipped weapon's clip and reserve both
    // full.
    if (state->gameMode == GameState::MODE_SURVIVAL && state->survivalCharacterId != 0) {
        const WeaponData& weapon = WeaponData::weaponData[state->equippedWeaponId];
        state->weaponAmmoInClip[state->equippedWeaponId] = weapon.bulletsPerClip;
        state->weaponAmmoRemaining[state->equippedWeaponId] = weapon.maxReserve;
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        handleTouchStartCollisionBox(t, e);
        // Returning true claims the touch; without it the listener would get no moved or ended
        // calls for that finger.
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        handleTouchMoveCollisionBox(t, e);
    };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        handleTouchEndCollisionBox(t, e);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);

    moneyOnLevelStart = state->money;
    // Career earnings collect here and reach the player's money only in endLevel, so a wave that
    // is abandoned or lost pays nothing.
    moneyAccumulator = 0;
    addChild(GameLoopManager::create());
    pauseOverlay = PauseOverlay::create();
    if (pauseOverlay != nullptr) {
        addChild(pauseOverlay, PauseOverlay::zOrder);
        pauseOverlay->postConstruct();
    }
    // Called last, so a subclass finds the clock, the game loop and the overlay already in place.
    onCreate();
    return true;
}

Level* Level::getRunningLevel() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Relies on the level being the scene's child with tag 0. The cast gives nullptr when another
    // kind of layer sits there, as on a menu.
    return scene != nullptr ? dynamic_cast<Level*>(scene->getChildByTag(0)) : nullptr;
}

void Level::setInBackground(bool background) {
    if (pauseOverlay == nullptr) return;
    // A pause held by the player outranks the background one: the overlay keeps its buttons and is
    // not hidden on return.
    if (pauseOverlay->isShownForPlayer()) {
        // Coming back must not start the music of a wave the player is still holding.
        if (!background) Audio::pauseBackground();
        return;
    }
    if (background)
        pauseOverlay->showForBackground();
    else
        pauseOverlay->hide();
}

void Level::togglePlayerPause(std::function<void()> leave) {
    if (pausedByPlayer) {
        resumeFromPause();
        return;
    }
    GameState* state = GameState::getInstance();
    // If something else has already paused the game, the key does nothing; taking that pause over
    // would let resumeFromPause lift it.
    if (state->paused || pauseOverlay == nullptr) return;
    pausedByPlayer = true;
    state->paused = true;
    Audio::pauseBackground();
    pauseOverlay->showForPlayer([this] { resumeFromPause(); }, std::move(leave));
}

void Level::resumeFromPause() {
    // Both the overlay's resume button and a second key press end here. The guard makes a repeated
    // call harmless and also implies that pauseOverlay exists, since the flag is only raised after
    // that check.
    if (!pausedByPlayer) return;
    pausedByPlayer = false;
    GameState::getInstance()->paused = false;
    Audio::resumeBackground();
    pauseOverlay->hide();
}

void Level::handleTouchStartCollisionBox(engine::Touch* touch, engine::Event* event) {
    // Stored before dispatching, so the children's handlers already see this touch as the last
    // one.
    storeTouch(touch);
    GameObject::dispatchToChildren(this, touch, event, &GameObject::handleTouchStartCollisionBox);
}

void Level::handleTouchEndCollisionBox(engine::Touch* touch, engine::Event* event) {
    storeTouch(touch);
    GameObject::dispatchToChildren(this, touch, event, &GameObject::handleTouchEndCollisionBox);
}

// Moves only update the stored position; unlike start and end they are not passed on to the
// children.
void Level::handleTouchMoveCollisionBox(engine::Touch* touch, engine::Event*) {
    storeTouch(touch);
}

void Level::giveMoney(int amount) {
    GameState* state = GameState::getInstance();
    if (state->cameoModeActive) return;
    if (state->gameMode != GameState::MODE_SURVIVAL) {
        // Outside survival the amount is held back in full until the wave is won.
        moneyAccumulator = saturatingAdd(moneyAccumulator, amount);
        return;
    }
    // Survival pays at once but only a share set by difficulty: 50 on hard adds 50 * 0.5 = 25,
    // taking 100 to 125. An unlisted difficulty keeps the fraction at 0 and adds nothing.
    float fraction = 0.0f;
    switch (SurvivalScene::getDifficultyLevel()) {
    case SurvivalScene::SURVIVAL_DIFFICULTY_EASY:
        fraction = 0.2f;
        break;
    case SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM:
        fraction = 0.3f;
        break;
    case SurvivalScene::SURVIVAL_DIFFICULTY_HARD:
        fraction = 0.5f;
        break;
    default:
        break;
    }
    state->money =
        saturatingInt(static_cast<float>(amount) * fraction + static_cast<float>(state->money));
}

void Level::enemyKilled(int type) {
    GameState* state = GameState::getInstance();
    if (state->gameMode != GameState::MODE_CAREER) {
        if (state->cameoModeActive) return;
        // HEADCAT_ZUB is not in this list, so it counts towards survival progress like the
        // ordinary head cats.
        switch (type) {
        // The cameo head cats and the reserved kinds are no survival progress.
        case EnemyType::HEADCAT_BRINDLE:
        case EnemyType::HEADCAT_FIZZLEBOP:
        case EnemyType::HEADCAT_ROLLOBASK:
        case EnemyType::HEADCAT_MOPSY9:
        case EnemyType::HEADCAT_FENNICK:
        case EnemyType::RESERVED_12:
        case EnemyType::RESERVED_13:
            return;
        default:
            break;
        }
        state->survivalCatsKilled = saturatingAdd(state->survivalCatsKilled, 1);
        // Checked after the increment, so the kill that reaches a threshold is included.
        AchievementManager::checkCatsKilledAchievements();
        return;
    }
    switch (killKind(type)) {
    case GameEvents::KillKind::STANDARD:
        ++standardCatsKilled;
        break;
    case GameEvents::KillKind::HOVER:
        ++hoverCatsKilled;
        break;
    case GameEvents::KillKind::HEAD:
        ++headCatsKilled;
        break;
    case GameEvents::KillKind::MECH:
        ++mechCatsKilled;
        break;
    case GameEvents::KillKind::NONE:
        break;
    }
}

// Sorts a type into the family it is tallied under. A new enemy type needs a case here, or its
// career kills go uncounted.
GameEvents::KillKind Level::killKind(int type) {
    switch (type) {
    case EnemyType::STANDARD_NORMAL:
    case EnemyType::STANDARD_STRONG:
    case EnemyType::STANDARD_FAST:
        return GameEvents::KillKind::STANDARD;
    case EnemyType::HOVER_NORMAL:
    case EnemyType::HOVER_STRONG:
    case EnemyType::HOVER_FAST:
        return GameEvents::KillKind::HOVER;
    case EnemyType::HEADCAT_BRINDLE:
    case EnemyType::HEADCAT_FIZZLEBOP:
    case EnemyType::HEADCAT_ROLLOBASK:
    case EnemyType::HEADCAT_MOPSY9:
    case EnemyType::HEADCAT_ZUB:
    case EnemyType::HEADCAT_FENNICK:
    case EnemyType::HEADCAT_NORMAL:
    case EnemyType::HEADCAT_STRONG:
    case EnemyType::HEADCAT_FAST:
        return GameEvents::KillKind::HEAD;
    case EnemyType::MECH_PAWS:
    case EnemyType::MECH_PAWS_2:
    case EnemyType::MECH_PAWS_3:
        return GameEvents::KillKind::MECH;
    default:
        // RESERVED_12, RESERVED_13 and anything outside the list.
        return GameEvents::KillKind::NONE;
    }
}

int Level::getEndLevelCalls() {
    return GameEvents::tallies().endLevelCalls;
}

void Level::clearKillBuffer() {
    standardCatsKilled = hoverCatsKilled = headCatsKilled = mechCatsKilled = 0;
}

// Books a won wave. Money, the played mark, refilled clips and unlocks all go into the state
// before save, so they are stored together; currentZone and currentWave must still name the
// finished wave until then.
void Level::endLevel() {
    GameState* state = GameState::getInstance();
    GameEvents::waveEnd(state->currentZone, state->currentWave);
    state->money = saturatingAdd(state->money, moneyAccumulator);
    state->levelWavePlayed[state->currentZone][state->currentWave] = true;
    // Emptied once booked, so a second call would not pay the same money again.
    moneyAccumulator = 0;
    PlayableBase::reload(0);
    PlayableBase::reload();
    handleUnlocksOnWaveCompletion(state->currentZone, state->currentWave);
    state->save();
    // Wave index 4 and the whole of zone 4 skip the tally and move straight on. Zone 1 wave 2
    // shows it; zone 1 wave 4 does not.
    if (state->currentWave == 4 || state->currentZone == 4) {
        clearKillBuffer();
        continueToNextWave();
    } else if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        engine::Node* layer = scene->getChildByTag(0);
        WaveClearUi* tally = layer != nullptr ? WaveClearUi::create() : nullptr;
        if (tally != nullptr) {
            layer->addChild(tally, 6000);
            tally->postConstruct();
        }
    }
}

void Level::handleUnlocksOnWaveCompletion(int zone, int wave) {
    GameState* state = GameState::getInstance();
    for (const UnlockRule& rule : unlockRules) {
        // Zone and wave are compared separately, not as one running order: finishing zone 2 wave 0
        // does not meet the rule for zone 1 wave 1, because 0 is below 1.
        if (zone < rule.zone || wave < rule.wave) continue;
        // A reference into the matching array, so setting it below writes the state itself. Rules
        // already granted are skipped, which keeps the "new" markers from being raised again.
        bool& flag = rule.isAlly ? state->allyUnlocked[rule.id] : state->weaponUnlocked[rule.id];
        if (flag) continue;
        flag = true;
        (rule.isAlly ? state->newLightAlly : state->newWeapon) = true;
    }
    int z = state->currentZone;
    int w = state->currentWave;
    // In a zone of five waves, finishing wave 3 opens wave 4, and finishing wave 4 opens wave 0 of
    // the next zone. After zone 4 there is nothing further to open.
    if (w < state->wavesInLevel[z] - 1) {
        state->levelUnlocked[z] = true;
        state->levelWaveUnlocked[z][w + 1] = true;
    } else if (z + 1 <= 4) {
        state->levelUnlocked[z + 1] = true;
        state->levelWaveUnlocked[z + 1][0] = true;
    }
}

void Level::continueToNextWave() {
    GameArea::clearGameAreaInstance();
    GameState* state = GameState::getInstance();
    int zoneBefore = state->currentZone;
    int waveBefore = state->currentWave;
    // Taken before the zone can change, because the cutscene needs the zone being left.
    previousLevel = state->currentZone;
    state->currentWave = waveBefore + 1;
    // True for the last wave of a zone. With five waves, wave 4 of zone 1 leads to zone 2 wave 0.
    if (waveBefore >= state->wavesInLevel[state->currentZone] - 1) {
        if (state->currentZone < 4) {
            state->currentZone += 1;
            state->currentWave = 0;
        } else {
            // The last wave of the last zone has no successor, so the increment above is undone
            // and the selection stays on it.
            state->currentZone = zoneBefore;
            state->currentWave = waveBefore;
        }
        CutsceneScene::previousLevel = previousLevel;
        CutsceneScene::playExitCutscene();
        return;
    }
    // Reached only between two waves of the same zone, where the player goes to the mid-wave
    // screen instead of a cutscene.
    Audio::stopBackground();
    KMenu::showScreen(MidWaveScene::create());
}

void Level::goToSelectedWave(bool playEntryCutscene) {
    GameState* state = GameState::getInstance();
    // The entry cutscene belongs to wave 0 and only when asked for; otherwise the level scene
    // replaces the current one directly.
    if (state->currentWave != 0 || !playEntryCutscene) {
        engine::Director::getInstance()->replaceScene(
            LevelSceneFactory::getLevelScene(state->currentZone, state->currentWave));
        return;
    }
    CutsceneScene::previousLevel = previousLevel;
    CutsceneScene::playEntryCutscene();
}
