/*
 * Runs a crate from its drop to its collection. The static drop places it in the current area and
 * sets it up, update moves it and keeps its depth, and a touch applies the subclass's onPickup and
 * removes it. The touch also leaves the frame and screen box in static fields, which isOnCrate
 * reads for the rest of that frame.
 */
#include "pickups/CrateBase.h"

#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "pickups/PickupConfig.h"
#include "pickups/PowerupType.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Touch.h"

namespace {

constexpr int tapHintFrames = 2;
constexpr engine::Color3B flashColor{255, 255, 255};
constexpr engine::Color3B restColor{200, 200, 200};
// The announcer calls out a crate louder than the other voices.
constexpr float announcementGain = 2;

long currentFrame() {
    return static_cast<long>(engine::Director::getInstance()->getTotalFrames());
}

} // namespace

void CrateBase::postConstruct() {
    flashTimer = 0;
    flashOn = false;
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(getSpriteData());
    if (!GameState::getInstance()->hasTappedPickup) {
        // Stands centred on the lid until the player has learnt to tap crates.
        tapHint = GameSprite::create();
        tapHint->setSprite("sprite_ingame", "tapIcon", tapHintFrames);
        tapHint->setAnchorPoint({0.5f, 0});
        // Read after setSprite, since the hint's place depends on the size of the crate's picture.
        engine::Rect box = sprite->getBoundingBox();
        tapHint->setPosition(box.size.width / 2, box.size.height);
        addChild(tapHint);
    }
    scheduleUpdate();
}

void CrateBase::update(float dt) {
    GameState* state = GameState::getInstance();
    if (!state->paused) {
        // The step is per update, not scaled by dt, and may pass the line by less than one step:
        // from 65 the crate goes to 63, 61 and 59, then stops.
        if (getPositionY() > landingY) setPositionY(getPositionY() - fallSpeed);
        flashTimer += dt;
        if (flashTimer >= flashDelay) {
            // Subtracting keeps the overshoot, so 0.21 leaves 0.01 and the blink does not drift.
            flashTimer -= flashDelay;
            flashOn = !flashOn;
            getGameSprite()->setColor(flashOn ? flashColor : restColor);
        }
        setPositionX(getPositionX() - state->scrollSpeed);
    }
    // At y = 60 the depth is 2940 and at y = 100 it is 2900, so the lower crate is drawn in front.
    int depth = static_cast<int>(depthBase - getPositionY());
    if (depth != getLocalZOrder()) setLocalZOrder(depth);
}

bool CrateBase::onTouchStart(engine::Touch*, engine::Event*) {
    onPickup();
    GameState::getInstance()->hasTappedPickup = true;
    if (const char* line = getPickupAnnouncement())
        Audio::play(line, announcementGain * Audio::dialogueBaseVolume);
    GameEvents::pickup(PickupConfig::name(kind), getPositionX(), getPositionY());
    takenFrame = currentFrame();
    // Taken before removeFromParent, because the conversion to screen coordinates depends on the
    // parent.
    takenBox = screenBox();
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
    return false;
}

engine::Rect CrateBase::screenBox() const {
    const engine::Rect& box = getGameSprite()->getCollisionBox();
    return {convertToWorldSpace(box.origin), box.size};
}

void CrateBase::drop(CrateBase* crate, engine::Vec2 at, int z) {
    GameArea* area = GameArea::getCurrentGameArea();
    if (crate == nullptr || area == nullptr) return;
    crate->setPosition(at);
    area->addChild(crate, z);
    crate->postConstruct();
    GameEvents::crateDropped();
}

bool CrateBase::isOnCrate(engine::Vec2 screenPoint) {
    // A crate just taken is no longer among the area's children, so its remembered box is tested
    // first.
    if (takenFrame == currentFrame() && takenBox.containsPoint(screenPoint)) return true;
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr) return false;
    // The area's own list, not a copy: a touch builds nothing.
    for (engine::Node* child : area->getChildren()) {
        auto* crate = dynamic_cast<CrateBase*>(child);
        if (crate != nullptr && crate->screenBox().containsPoint(screenPoint)) return true;
    }
    return false;
}

// With only slot 0 in use the powerup goes into slot 1.
void CrateBase::storePowerup(int powerup) {
    int* slots = GameState::getInstance()->powerupHeld;
    for (int k = 0; k < GameState::powerupSlots; ++k) {
        if (slots[k] == PowerupType::POWERUP_NONE) {
            slots[k] = powerup;
            return;
        }
    }
    slots[0] = powerup;
}
