/*
 * Plays the game by sending touches to the engine's event dispatcher, at most one touch per frame.
 * beforeFrame drives it all: the menu pilot is asked first, and only when it has nothing to touch
 * does a running wave get a look. In the wave the order is powerup, crate, reload, heavy ally,
 * then a shot at the best target, and the first that taps ends the frame's turn. Each touch passes
 * through touchScreen, which starts the cooldown that spaces the next one.
 */
#include "app/AutoPlayer.h"

#include "allies/AllyData.h"

#include "enemies/BossEnemy.h"
#include "enemies/LevelEnemy.h"
#include "enemies/boss5/Boss5Enemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "menus/Button.h"
#include "pickups/CrateBase.h"
#include "pickups/PowerupBar.h"
#include "pickups/PowerupType.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <limits>

namespace {

// The centre of an object's collision box on screen.
engine::Vec2 screenCentre(const GameObject* object) {
    // The box is in the sprite's own space, so its middle has to be converted before it can serve
    // as a touch point.
    const GameSprite* sprite = object->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    return sprite->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

// The middle of the part of an object's collision box that shows on screen: a player taps what
// they see of a boss that reaches off the edge.
engine::Vec2 visibleCentre(const GameObject* object) {
    const GameSprite* sprite = object->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Vec2 low = sprite->convertToWorldSpace(box.origin);
    // Only the right edge is cut. On a screen 480 wide, a box from 400 to 700 is cut at 479 and
    // tapped at 439.5, where its true middle, 550, would be off screen.
    float right = std::min(low.x + box.size.width, VisualConstants::gameWidth - 1);
    return {(low.x + right) / 2, low.y + box.size.height / 2};
}

bool isBoss(const Enemy* enemy) {
    // Both classes are tested, so a boss is recognised by either one.
    return dynamic_cast<const BossEnemy*>(enemy) != nullptr ||
           dynamic_cast<const Boss5Enemy*>(enemy) != nullptr;
}

bool isLivingCat(const Enemy* enemy) {
    auto* cat = dynamic_cast<const LevelEnemy*>(enemy);
    // Bosses are ruled out first, so one that is also a LevelEnemy is not counted as a cat.
    return cat != nullptr && !isBoss(enemy) && cat->getState() == LevelEnemy::STATE_ALIVE;
}

} // namespace

// The bot reads the area's kept lists: every tap ends the look that found its target, so no list
// changes under a loop.

bool AutoPlayer::usePowerupInCrowd() {
    // Only living cats left of crowdX count, so a crowd still far off does not use up a powerup.
    int close = 0;
    for (Enemy* enemy : GameArea::enemiesInPlay())
        if (isLivingCat(enemy) && screenCentre(enemy).x < crowdX) ++close;
    if (close < crowdSize) return false;
    std::vector<PowerupBar*> bars = GameArea::childrenOfKind<PowerupBar>();
    if (bars.empty()) return false;
    const GameState* state = GameState::getInstance();
    for (int slot = 0; slot < PowerupBar::slotCount; ++slot) {
        Button* button = bars.front()->getSlotButton(slot);
        // The first slot that holds something and can be pressed is used; one tap per call leaves
        // the others for a later crowd.
        if (button == nullptr || button->getState() == Button::STATE_DISABLED ||
            state->powerupHeld[slot] == PowerupType::POWERUP_NONE)
            continue;
        engine::Vec2 at = screenCentre(button);
        tap(at.x, at.y);
        return true;
    }
    return false;
}

bool AutoPlayer::collectCrate() {
    for (CrateBase* crate : GameArea::pickupsInPlay()) {
        engine::Vec2 at = screenCentre(crate);
        // A crate whose centre is off either side cannot be tapped yet, so the next one is tried.
        if (at.x <= 0 || at.x >= VisualConstants::gameWidth) continue;
        tap(at.x, at.y);
        return true;
    }
    return false;
}

void AutoPlayer::tap(float x, float y) {
    touchScreen({{x, y}});
}

void AutoPlayer::touchScreen(const MenuPilot::Touch& touch) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // A touch may carry just some of the phases, so a drag can be spread over several calls; those
    // it has go out in the order press, move, release.
    if (touch.press) input->dispatchTouch(engine::TouchPhase::BEGAN, touch.at);
    if (touch.move) input->dispatchTouch(engine::TouchPhase::MOVED, touch.at);
    if (touch.release) input->dispatchTouch(engine::TouchPhase::ENDED, touch.at);
    // With an interval of 8, the next eight calls of beforeFrame only count down and the ninth may
    // touch again.
    cooldown = tapInterval;
}

bool AutoPlayer::callHeavyAlly(int catsOnScreen) {
    // The wait keeps the bot from tapping an escort again right after calling it.
    if (heavyAllyWait > 0 || catsOnScreen < crowdForHeavyAlly) return false;
    for (PlayableBase* ally : GameArea::partyInPlay()) {
        int id = ally->getAllyId();
        // The id is checked before it indexes the ally table, and the player's own character is
        // left out because a tap on it means reload.
        bool heavy = !ally->getIsPlayable() && AllyData::isAllyId(id) &&
                     AllyData::allyData[id].allyType == AllyData::TYPE_HEAVY;
        // A greyed escort is still cooling down.
        if (!heavy || !ally->getEnabled() || ally->getState() == PlayableBase::STATE_DEAD) continue;
        engine::Vec2 at = screenCentre(ally);
        tap(at.x, at.y);
        heavyAllyWait = heavyAllyPatience;
        return true;
    }
    return false;
}

void AutoPlayer::beforeFrame() {
    // Runs even while the cooldown holds touches back, so the menu pilot gets to see every frame.
    menus.watch();
    // Counted before the cooldown check, so this wait is in real frames and not in frames free for
    // a touch.
    if (heavyAllyWait > 0) --heavyAllyWait;
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    MenuPilot::Touch touch;
    if (menus.nextTouch(touch)) {
        touchScreen(touch);
        return;
    }
    GameState* state = GameState::getInstance();
    if (GameArea::getCurrentGameArea() == nullptr || state->paused || !state->waveInProgress)
        return;
    PlayableBase* player = nullptr;
    for (PlayableBase* character : GameArea::partyInPlay())
        if (character->getIsPlayable()) player = character;
    if (player == nullptr) return;
    // The second is not tried once the first has tapped, which keeps to one touch a frame.
    if (usePowerupInCrowd() || collectCrate()) return;

    int weapon = state->equippedWeaponId;
    bool emptyClip = state->weaponAmmoInClip[weapon] == 0;
    // Any count but zero means there is ammo left, a negative one included.
    bool reserveLeft = state->weaponAmmoRemaining[weapon] != 0;
    if (emptyClip) {
        if (reserveLeft && !PlayableBase::getIsReloading()) {
            engine::Vec2 at = screenCentre(player);
            tap(at.x, at.y);
        }
        // With an empty clip the turn ends here even when no reload can be started, so no shot is
        // tried and no heavy ally called.
        return;
    }

    // The shoot area: right of the character and above the powerup bar.
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // The margin keeps shots clear of the character, where a tap would reload instead.
    float minX = player->convertToWorldSpace({0, 0}).x + 60;
    // A view taller than the game area leaves half the surplus below it. With a view of 360, a
    // game height of 320 and the bar position at 40, the limit is 20 + 40 + 2 = 62.
    float minY = (visibleHeight - VisualConstants::gameHeight) * 0.5f +
                 VisualConstants::powerupBarPosition.y + 2;
    // What a player goes for first: anything thrown at Tom (or held up to be thrown), then cats
    // closing in, then the boss, then cats still far off. Nearest first within each.
    enum Rank { THROWN, CLOSE_CAT, BOSS, FAR_CAT, NONE };
    Rank bestRank = NONE;
    float best = std::numeric_limits<float>::max();
    engine::Vec2 target;
    int catsOnScreen = 0;
    for (Enemy* enemy : GameArea::enemiesInPlay()) {
        bool boss = isBoss(enemy);
        bool cat = !boss && dynamic_cast<LevelEnemy*>(enemy) != nullptr;
        // Cats are judged by their state and everything else by isAlive.
        if (cat ? !isLivingCat(enemy) : !enemy->isAlive()) continue;
        // Something still rising is out of reach for now.
        if (!cat && !boss && enemy->getVerticalSpeed() > 0) continue;
        engine::Vec2 at = boss ? visibleCentre(enemy) : screenCentre(enemy);
        // Counted before the shoot area is applied, so cats already too near the character to be
        // shot still count towards calling the heavy ally.
        if (cat && at.x >= 0 && at.x < VisualConstants::gameWidth) ++catsOnScreen;
        if (at.x <= minX || at.x >= VisualConstants::gameWidth || at.y <= minY) continue;
        Rank rank = boss ? BOSS : !cat ? THROWN : at.x < minX + closeRange ? CLOSE_CAT : FAR_CAT;
        // Rank comes before distance: a boss at 400 beats a far cat at 300, while of two close
        // cats at 120 and 150 the one at 120 wins.
        if (rank < bestRank || (rank == bestRank && at.x < best)) {
            bestRank = rank;
            best = at.x;
            target = at;
        }
    }
    // Asked after the loop because it needs the full count of cats; when it taps, the shot waits
    // for a later frame.
    if (callHeavyAlly(catsOnScreen)) return;
    if (bestRank != NONE) tap(target.x, target.y);
}
