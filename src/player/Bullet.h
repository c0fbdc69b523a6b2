#pragma once

#include "framework/GameObject.h"

#include <cstdint>
#include <string>

struct SpriteData;

// Everything the player's side fires. A bullet only flies and reacts: the enemy side finds the
// bullets that overlap it (see BulletHits), takes their strength and calls impact.
class Bullet : public GameObject {
public:
    static Bullet* create();
    static Bullet* create(float direction);
    Bullet();
    ~Bullet() override;
    bool init() override;
    bool init(float direction);

    // A target has just taken this bullet's strength; the bullet bursts and leaves, passes
    // through (penetrating), explodes or sticks. The target may be null.
    virtual void impact(GameObject* target);
    // A penetrating bullet flies on after a hit and lands on each target once.
    virtual bool isPenetrating() const { return penetrating; }
    virtual void setPenetrating(bool p) { penetrating = p; }
    // The bullet has flown off the screen: it becomes a plain bullet again for its next use.
    virtual void onRemove();

    // The heading in degrees, positive clockwise; the node turns with it.
    void setDirection(float d);
    float getDirection() const { return direction; }
    void setStrength(int s) { strength = s; }
    int getStrength() const { return strength; }
    // Points per step.
    void setSpeed(float s) { speed = s; }
    float getSpeed() const { return speed; }
    // Puts the bullet into play under `node`; a ring bullet still in flight leaves its old shot.
    void addToParent(engine::Node* node, int z);

    // Changes every time the bullet is put into play, so a target can tell a reused ring bullet
    // from the flight that already went through it.
    uint64_t getShotId() const { return shotId; }
    // Changes whenever a bullet of any kind is made or freed: while it stands still, a node that
    // was found to be a bullet (or not) still is.
    static uint64_t getLifetimeCount() { return lifetimeCount; }

    // Shows one animation as GameSprite::setSprite does, but without touching the sheet or the
    // frame cache's name look-ups when the sprite already plays it (a reused bullet's usual case),
    // so a plain shot allocates nothing. `firstFrameName` is the first frame's full name.
    void showSprite(const SpriteData& look, const std::string& firstFrameName);

    void update(float dt) override;
    // Flies `speed` points along `direction` (a fixed step, not scaled by dt) and leaves once
    // past the right, top or bottom edge of the screen.
    void step(float dt) override;

protected:
    // Out of play without any further animation calls.
    void leaveParent();
    void newShot();

private:
    static inline uint64_t lifetimeCount = 0;

    float direction = 0;
    int strength = 100;
    float speed = 4;
    bool penetrating = false;
    uint64_t shotId = 0;
};
