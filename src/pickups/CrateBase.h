#pragma once

#include "framework/GameObject.h"
#include "framework/SpriteData.h"

#include "engine/Geometry.h"

class GameSprite;

// A crate a killed cat left in the street. It drops to the middle lane if it fell high, blinks,
// scrolls with the street and is collected by a tap; it has no lifetime of its own.
class CrateBase : public GameObject {
public:
    static constexpr float flashDelay = 0.2f;
    // Crates left higher than this drop down to it.
    static constexpr float landingY = 60;
    static constexpr float fallSpeed = 2;
    // Lower crates are drawn in front: z-order = depthBase - y.
    static constexpr int depthBase = 3000;

    // Shows the crate, with the tap hint until the player has collected a first crate.
    void postConstruct() override;
    void update(float dt) override;
    // Collects the crate.
    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;

    // The crate's effect on the run.
    virtual void onPickup() = 0;
    virtual SpriteData getSpriteData() = 0;
    // The announcer's line, or null.
    virtual const char* getPickupAnnouncement() = 0;

    // A PickupConfig kind.
    int getKind() const { return kind; }
    GameSprite* getTapHint() const { return tapHint; }

    // Lays a new crate where a cat died, in the current area, and sets it up.
    static void drop(CrateBase* crate, engine::Vec2 at, int z);
    // Whether a screen point lies on a crate, counting one that this very touch has just taken
    // (the touch still reaches the objects after it), so that weapons can leave the touch alone.
    static bool isOnCrate(engine::Vec2 screenPoint);

protected:
    explicit CrateBase(int kind) : kind(kind) {}
    // Puts a powerup into the first empty slot, or over slot 0 when all three are full.
    static void storePowerup(int powerup);

private:
    engine::Rect screenBox() const;

    int kind;
    float flashTimer = 0;
    bool flashOn = false;
    GameSprite* tapHint = nullptr;

    // The crate collected last: on which frame, and where it lay on screen.
    static inline long takenFrame = -1;
    static inline engine::Rect takenBox;
};
