/*
 * Aims a weapon arm at the finger and fires it. Touches set held and turn the arm; step keeps the
 * aim while held, repeats shots for weapons that fire that way, and runs the delay that gives
 * canShoot back. fireWeapon starts the animation and either shoots at once or leaves the shot to
 * animationEnd, and shootBullet puts a pool bullet at the muzzle. postConstruct must come first,
 * since it copies in the weapon data the other methods read.
 */
#include "player/TomArmObject.h"

#include "framework/GameSprite.h"
#include "framework/TimeKeeper.h"
#include "framework/VisualConstants.h"
#include "pickups/CrateBase.h"
#include "player/Bullet.h"
#include "player/BulletPool.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t cooldownTint = VisualConstants::characterCooldownTint;
constexpr engine::Color3B normalColor{255, 255, 255};
constexpr engine::Color3B greyedColor{cooldownTint, cooldownTint, cooldownTint};
// The aim takes the circle constant as 22/7; the arm's angles are tuned to it.
constexpr double roughPi = 22.0 / 7.0;
// On the desktop the pointer is the finger: a crosshair shows the point it holds. Above the
// arm's own picture.
constexpr const char* crosshairSheet = "sprite_tom";
constexpr const char* crosshairFrame = "aimCrosshair";
constexpr int crosshairZOrder = 100;
constexpr engine::Vec2 crosshairCentre{5, 5};

bool isWeaponSlot(int weaponId) {
    return weaponId >= 0 && weaponId < GameState::weaponSlots;
}

} // namespace

void TomArmObject::update(float dt) {
    stepUnlessPaused(dt);
}

void TomArmObject::postConstruct() {
    int id = getWeaponId();
    // An id outside the table leaves the arm with the weapon data it already has.
    if (id >= 0 && id < WeaponData::weaponCount) weapon = WeaponData::weaponData[id];
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(weapon.armSprite);
    sprite->setCollisionBox(armCollisionBox);
    // The fire animation rests on its first frame until a shot.
    sprite->setFps(0);
    sprite->setAnimationFinishedCallbackObject(this);
    sprite->setOrigin(weapon.armOrigin);
    held = false;
    cooldownTimer = 0;
    enabled = true;
    canShoot = true;
    animationDone = false;
    lastFireSoundTime = 0;
    // Made once, so running postConstruct again on the same arm does not add a second crosshair.
    if (crosshair == nullptr) {
        crosshair = GameSprite::create();
        crosshair->setSprite(crosshairSheet, crosshairFrame, 1);
        crosshair->setOrigin(crosshairCentre);
        crosshair->setVisible(false);
        addChild(crosshair, crosshairZOrder);
    }
    scheduleUpdate();
}

void TomArmObject::showCrosshair() {
    if (crosshair == nullptr) return;
    GameState* game = GameState::getInstance();
    crosshair->setVisible(held);
    if (!held) return;
    crosshair->setPosition(convertToNodeSpace({game->lastTouchX, game->lastTouchY}));
    // The crosshair is a child of the arm and would tilt with it: at an arm rotation of 20 it gets
    // -20 and stays upright.
    crosshair->setRotation(-getRotation());
}

engine::Vec2 TomArmObject::getReferencePoint() const {
    return convertToWorldSpace(getPosition());
}

bool TomArmObject::withinShootArea(engine::Vec2 point) {
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Height beyond the game's own is split evenly above and below, so the bar moves up by half of
    // it: a visible height of 400 over a game height of 320 adds 40.
    float barTop = (visibleHeight - VisualConstants::gameHeight) * 0.5f +
                   VisualConstants::powerupBarPosition.y;
    return point.x > getPositionX() + shootAreaMargin && point.y > barTop;
}

bool TomArmObject::isInFront(engine::Vec2 point) const {
    return point.x + weapon.muzzleOffset.x > getReferencePoint().x;
}

// Returns false and leaves rotation alone for a point that is not in front. The same test keeps
// the divisor below zero, so there is no division by zero and a plain arctangent is enough.
// Leaving aimDrop out, a target 100 right and 100 up gives -100 / -100 = 1 and a rotation of about
// -45, so negative values raise the arm.
bool TomArmObject::aimRotation(engine::Vec2 point, float& rotation) const {
    if (!isInFront(point)) return false;
    engine::Vec2 pivot = getReferencePoint();
    engine::Vec2 target = point + weapon.muzzleOffset;
    double angle = std::atan((pivot.y - target.y - aimDrop) / (pivot.x - target.x));
    rotation = static_cast<float>(-(angle * 180.0 / roughPi));
    return true;
}

void TomArmObject::facePosition(engine::Vec2 point) {
    float rotation = 0;
    if (aimRotation(point, rotation)) setRotation(rotation);
}

// A clip size below 1 stands for a clip that never runs out. A weapon with a clip but no slot in
// GameState counts as empty here.
bool TomArmObject::hasRoundInClip() {
    if (weapon.bulletsPerClip < 1) return true;
    int id = getWeaponId();
    return isWeaponSlot(id) && GameState::getInstance()->weaponAmmoInClip[id] > 0;
}

void TomArmObject::spendRound() {
    int id = getWeaponId();
    // Arms without a slot of their own (the Dual Uzi's right hand) fire from another's clip.
    if (weapon.bulletsPerClip < 1 || !isWeaponSlot(id)) return;
    int& inClip = GameState::getInstance()->weaponAmmoInClip[id];
    inClip = std::max(0, inClip - 1);
}

bool TomArmObject::onGlobalTouchStart(engine::Touch* touch, engine::Event*) {
    engine::Vec2 point = touch->getLocation();
    // A tap on a crate only collects it.
    if (CrateBase::isOnCrate(point)) return false;
    GameState* game = GameState::getInstance();
    if (game->paused || !game->shootingEnabled) return false;
    // held is set nowhere else, so a touch that starts outside the area and slides in turns the
    // arm through the move handler but does not count as holding.
    bool aimed = withinShootArea(point);
    if (aimed) {
        facePosition(point);
        held = true;
    }
    if (weapon.fireOnTouchStart && enabled && canShoot && getReferencePoint().x >= 0 &&
        hasRoundInClip() && aimed)
        fireWeapon();
    return false;
}

bool TomArmObject::onGlobalTouchMove(engine::Touch* touch, engine::Event*) {
    if (!GameState::getInstance()->paused) facePosition(touch->getLocation());
    return false;
}

bool TomArmObject::onGlobalTouchRelease(engine::Touch* touch, engine::Event*) {
    GameState* game = GameState::getInstance();
    if (!game->paused && game->shootingEnabled) {
        if (held) facePosition(touch->getLocation());
        if (weapon.fireOnTouchRelease && held && enabled && canShoot &&
            getReferencePoint().x >= 0 && hasRoundInClip())
            fireWeapon();
    }
    // Cleared after the shot above, which needs it, and also while paused, so a finger lifted
    // during a pause does not leave the weapon firing afterwards.
    held = false;
    showCrosshair();
    return false;
}

void TomArmObject::step(float dt) {
    GameState* game = GameState::getInstance();
    if (game->paused) return;
    // Aimed again on each step, because the character can move while the finger rests.
    if (held) facePosition({game->lastTouchX, game->lastTouchY});
    setRotation(std::clamp(getRotation(), -maxRotation, maxRotation));
    showCrosshair();

    if (game->shootingEnabled && weapon.fireWhileHeld && enabled && canShoot && held &&
        getReferencePoint().x >= 0 && hasRoundInClip())
        fireWeapon();

    // A weapon that shoots at the end of its animation waits for that shot before the delay.
    if (!canShoot && (!weapon.fireAtAnimationEnd || animationDone)) {
        // The step that fires already counts towards the delay. With a delay of 0.5 and steps of
        // 0.25, that step reaches 0.25, the next reaches 0.5 and sets canShoot, and the one after
        // can fire.
        cooldownTimer += dt;
        if (cooldownTimer >= weapon.delayBetweenShots) {
            canShoot = true;
            animationDone = false;
            cooldownTimer = 0;
        }
    }
}

void TomArmObject::fireWeapon() {
    if (weapon.fireSound != nullptr) {
        double now = TimeKeeper::getInstance()->getTime();
        // The gap limits the sound alone; a shot that comes too soon after the last sound is fired
        // silently.
        if (now - lastFireSoundTime >= minFireSoundGap) {
            Audio::playExplosion(weapon.fireSound);
            lastFireSoundTime = now;
        }
    }
    GameSprite* sprite = getGameSprite();
    sprite->setFps(fireFramesPerSecond);
    if (!weapon.fireAtAnimationEnd) {
        if (resetFireAnimationOnShoot()) sprite->setFrameIndex(0);
        doShoot();
        spendRound();
    }
    // Also set when the shot is still to come at the end of the animation, so the weapon cannot be
    // triggered twice in the meantime.
    canShoot = false;
}

void TomArmObject::animationEnd() {
    if (weapon.fireAtAnimationEnd) fireWeaponEndOfAnimation();
    GameSprite* sprite = getGameSprite();
    sprite->setFps(0);
    sprite->setFrameIndex(0);
}

void TomArmObject::fireWeaponEndOfAnimation() {
    if (!weapon.fireAtAnimationEnd) return;
    doShoot();
    canShoot = false;
    animationDone = true;
    cooldownTimer = 0;
    spendRound();
}

void TomArmObject::doShoot() {
    shootBullet();
}

// The pellets fan out from the arm's angle: three pellets, a first angle of -10 and a step of 10
// would turn an arm at 5 into shots at -5, 5 and 15. Each takes a bullet from the pool, but no
// round is spent here.
void TomArmObject::shootPellets() {
    for (int i = 0; i < pelletCount; ++i)
        shootBullet(getRotation() + firstPelletAngle + pelletAngleStep * static_cast<float>(i));
}

Bullet* TomArmObject::shootBullet() {
    return shootBullet(getRotation());
}

// Bullets go to the character's parent, so they do not move along with the character once fired.
engine::Node* TomArmObject::gameAreaNode() const {
    engine::Node* character = getParent();
    return character != nullptr ? character->getParent() : nullptr;
}

int TomArmObject::characterZOrder() const {
    engine::Node* character = getParent();
    return character != nullptr ? character->getLocalZOrder() : 0;
}

// Going through world space takes in the arm's rotation and the character's position.
engine::Vec2 TomArmObject::muzzleInArea(engine::Node* area) const {
    return area->convertToNodeSpace(convertToWorldSpace(weapon.muzzleOffset));
}

Bullet* TomArmObject::shootBullet(float angle) {
    engine::Node* area = gameAreaNode();
    // An arm that is not in an area fires nothing, so callers must expect null.
    if (area == nullptr) return nullptr;
    Bullet* bullet = BulletPool::getInstance()->getBullet(getWeaponId());
    bullet->setDirection(angle);
    bullet->addToParent(area, characterZOrder());
    bullet->setPosition(muzzleInArea(area));
    return bullet;
}

// A disabled arm still aims and runs down its delay; the firing tests are what read this flag.
void TomArmObject::setEnabled(bool e) {
    enabled = e;
    getGameSprite()->setColor(e ? normalColor : greyedColor);
}
