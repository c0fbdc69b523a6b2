#include "player/TomEmptyRightArm.h"

#include "state/GameState.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> stageFrames = {"tomEmptyRight", "tomEmptyRightDamage1",
                                                    "tomEmptyRightDamage2", "tomEmptyRightDamage3"};

// The body's rule: a quarter of full health per stage.
int damageStage() {
    constexpr int quarter = GameState::PLAYER_MAX_HEALTH / 4;
    int health = GameState::getInstance()->playerHealth;
    if (health > 3 * quarter) return 0;
    if (health > 2 * quarter) return 1;
    if (health > quarter) return 2;
    return 3;
}

} // namespace

TomEmptyRightArm* TomEmptyRightArm::create() {
    return engine::createAutoreleased<TomEmptyRightArm>();
}

bool TomEmptyRightArm::init() {
    if (!GameSprite::init()) return false;
    shownStage = damageStage();
    setSprite("sprite_tom", stageFrames[shownStage], 1);
    setOrigin(handOrigin);
    return true;
}

void TomEmptyRightArm::update(float dt) {
    GameSprite::update(dt);
    int stage = damageStage();
    if (stage == shownStage) return;
    shownStage = stage;
    int frame = getFrameIndex();
    setSprite("sprite_tom", stageFrames[stage], 1);
    setFrameIndex(frame);
}
