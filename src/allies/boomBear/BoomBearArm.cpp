/*
 * Picks the arm's frames for its angle and launches a grenade from the matching muzzle towards the
 * last touch.
 */
#include "allies/boomBear/BoomBearArm.h"

#include "player/BulletGrenade.h"
#include "state/GameState.h"

const char* BoomBearArm::framesFor(float a) {
    // The outer limits are tested first, since -40 is also below -15. The tests are strict, so
    // exactly -15 or 15 still gets the level arms.
    if (a < -30) return "boomBearArmsUp2";
    if (a < -15) return "boomBearArmsUp1";
    if (a > 30) return "boomBearArmsDown2";
    if (a > 15) return "boomBearArmsDown1";
    return "boomBearArms";
}

void BoomBearArm::doShoot() {
    engine::Node* area = gameAreaNode();
    if (area == nullptr) return;
    BulletGrenade* grenade = BulletGrenade::create();
    if (grenade == nullptr) return;
    engine::Vec2 muzzle{40, -30};
    float a = aimAngle;
    // These bands mirror framesFor, so a changed limit there has to change here too, or the
    // grenade leaves from a point that doesn't fit the drawn arms.
    if (a < -30)
        muzzle = {33, -16};
    else if (a < -15)
        muzzle = {36, -21};
    else if (a > 30)
        muzzle = {37, -40};
    else if (a > 15)
        muzzle = {40, -43};
    grenade->addToParent(area, characterZOrder());
    // The muzzle is given in the arm's own space and goes through world space into the area's,
    // where the grenade now lives.
    grenade->setPosition(area->convertToNodeSpace(convertToWorldSpace(muzzle)));
    grenade->setDirection(a);
    grenade->setSpeed(static_cast<float>(weapon.bulletSpeed));
    grenade->setTargetPosition(grenadeTarget(area));
}

engine::Vec2 BoomBearArm::grenadeTarget(engine::Node* area) {
    GameState* game = GameState::getInstance();
    return area->convertToNodeSpace({game->lastTouchX, game->lastTouchY});
}
