/*
 * Moves a stack of five cars as one body: the cars are children of the tower, so shifting the
 * tower shifts them all. It is parked one game height above its resting place until its state is
 * set to dropping, then falls, bounces once and lands. Taking a car reuses the settling state to
 * let the rest sink one slot. Speeds are added once per step whatever dt is; only the burning is
 * timed in seconds.
 */
#include "enemies/boss1/CarTower.h"

#include "enemies/Explosions.h"
#include "enemies/boss1/CarThrowable.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"

namespace {
constexpr float gravity = 0.5f;
constexpr float bounceSpeed = 10;
constexpr float burnTime = 3;
constexpr int explosionsZOrder = 4000;
} // namespace

CarTower* CarTower::create() {
    return engine::createAutoreleased<CarTower>();
}

CarThrowable* CarTower::addCar(float y, int z) {
    CarThrowable* car = CarThrowable::create();
    if (car == nullptr) return nullptr;
    car->setPosition(0, y);
    addChild(car, z);
    car->postConstruct();
    // Stacked bottom first, each car drawn over the one it rests on, whatever the cats' depth
    // rule says.
    reorderChild(car, z);
    return car;
}

void CarTower::postConstruct() {
    towerState = TOWER_WAITING;
    restY = getPositionY();
    setPositionY(restY + VisualConstants::gameHeight);
    dropSpeed = 0;
    for (int i = 0; i < carCount; ++i)
        cars[static_cast<size_t>(i)] = addCar(slotHeight * static_cast<float>(i), i);
    topZOrder = carCount - 1;
    getGameSprite()->setSprite("sprite_boss1", "carRed", 1);
    scheduleUpdate();
}

void CarTower::update(float dt) {
    stepUnlessPaused(dt);
}

void CarTower::step(float dt) {
    if (towerState == TOWER_DROPPING || towerState == TOWER_SETTLING) {
        dropSpeed -= gravity;
        setPositionY(getPositionY() + dropSpeed);
        if (getPositionY() <= restY) {
            setPositionY(restY);
            if (towerState == TOWER_DROPPING) {
                // The bounce loses 0.5 a step from 10, so the stack rises about 95 and is back
                // after some 39 steps; the settling state then stops it instead of bouncing it
                // again.
                dropSpeed = bounceSpeed;
                towerState = TOWER_SETTLING;
            } else {
                dropSpeed = 0;
                towerState = TOWER_LANDED;
            }
        }
    } else if (towerState == TOWER_EXPLODING) {
        explodeTimer += dt;
        if (explodeTimer > burnTime && explosions) {
            // The hold keeps the blast valid here even if it has already left the tree, so it is
            // dropped last.
            explosions->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
            explosions->removeFromParent();
            explosions.reset();
            towerState = TOWER_LANDED;
        }
    }
}

CarThrowable* CarTower::getNextCar() {
    CarThrowable* bottom = cars[0];
    for (int i = 0; i + 1 < carCount; ++i) {
        CarThrowable* car = cars[static_cast<size_t>(i) + 1];
        cars[static_cast<size_t>(i)] = car;
        if (car == nullptr) continue;
        car->setPositionY(car->getPositionY() - slotHeight);
    }
    cars[carCount - 1] = addCar(slotHeight * (carCount - 1), ++topZOrder);
    // The remaining cars went down one slot inside the tower, so raising it by the same 30 leaves
    // them in place on screen, to fall from rest in about 11 steps.
    setPositionY(getPositionY() + slotHeight);
    dropSpeed = 0;
    towerState = TOWER_SETTLING;
    if (bottom != nullptr) {
        // The caller takes it over; it keeps stepping on its way to the boss's hands.
        bottom->retain();
        bottom->removeFromParentAndCleanup(false);
        // Balances the retain above; a caller that keeps the car must take its own reference
        // before the pool drains.
        bottom->autorelease();
    }
    return bottom;
}

void CarTower::explode() {
    explodeTimer = 0;
    towerState = TOWER_EXPLODING;
    GameArea* area = GameArea::getCurrentGameArea();
    Explosions* blast = area != nullptr ? Explosions::create() : nullptr;
    if (blast == nullptr) return;
    blast->setPosition(getPosition());
    area->addChild(blast, explosionsZOrder);
    blast->postConstruct();
    explosions.reset(blast);
}
