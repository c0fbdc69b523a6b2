#include "app/AutoPlayer.h"

#include "enemies/LevelEnemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <limits>

namespace {

// The centre of an object's collision box on screen.
engine::Vec2 screenCentre(const GameObject* object) {
    const GameSprite* sprite = object->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    return sprite->convertToWorldSpace({box.getMidX(), box.getMidY()});
}

} // namespace

void AutoPlayer::tap(float x, float y) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->dispatchTouch(engine::TouchPhase::BEGAN, {x, y});
    input->dispatchTouch(engine::TouchPhase::ENDED, {x, y});
    cooldown = tapInterval;
}

void AutoPlayer::beforeFrame() {
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    GameState* state = GameState::getInstance();
    if (GameArea::getCurrentGameArea() == nullptr || state->paused || !state->waveInProgress)
        return;
    const std::vector<PlayableBase*>& party = GameArea::partyInPlay();
    if (party.empty()) return;
    PlayableBase* player = party.front();

    int weapon = state->equippedWeaponId;
    bool emptyClip = state->weaponAmmoInClip[weapon] == 0;
    bool reserveLeft = state->weaponAmmoRemaining[weapon] != 0;
    if (emptyClip) {
        if (reserveLeft && !PlayableBase::getIsReloading()) {
            engine::Vec2 at = screenCentre(player);
            tap(at.x, at.y);
        }
        return;
    }

    // The shoot area: right of the character and above the powerup bar.
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    float minX = player->convertToWorldSpace({0, 0}).x + 60;
    float minY = (visibleHeight - VisualConstants::gameHeight) * 0.5f +
                 VisualConstants::powerupBarPosition.y + 2;
    float best = std::numeric_limits<float>::max();
    engine::Vec2 target;
    for (Enemy* enemy : GameArea::enemiesInPlay()) {
        auto* cat = dynamic_cast<LevelEnemy*>(enemy);
        if (cat == nullptr || cat->getState() != LevelEnemy::STATE_ALIVE) continue;
        engine::Vec2 at = screenCentre(cat);
        if (at.x <= minX || at.x >= VisualConstants::gameWidth || at.y <= minY) continue;
        if (at.x < best) {
            best = at.x;
            target = at;
        }
    }
    if (best < std::numeric_limits<float>::max()) tap(target.x, target.y);
}
