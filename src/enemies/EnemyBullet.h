#pragma once

#include "framework/GameObject.h"
#include "player/BulletHits.h"

// What the bosses fire at Tom. It flies straight on, hurts the party once as it passes Tom's
// column low enough to hit him, and can be shot down: the first player bullet that meets it
// bursts and takes it out. It is not a player Bullet, so cats never feel it.
class EnemyBullet : public GameObject {
public:
    // Below this height a bullet passing Tom's column hits him.
    static constexpr float hitHeight = 100;
    // How far right of Tom's place the hit lands.
    static constexpr float hitReach = 40;
    static constexpr float leaveX = -20;

    static EnemyBullet* create();
    static EnemyBullet* create(float direction);
    bool init() override;
    bool init(float direction);

    void update(float dt) override;
    void step(float dt) override;

    // The heading in degrees, positive clockwise; the node turns with it.
    virtual void setDirection(float d);
    // A target has been hit: the bullet leaves unless it is penetrating.
    virtual void impact(GameObject* target);
    virtual bool isPenetrating() { return penetrating; }
    virtual void setPenetrating(bool p) { penetrating = p; }
    // The bullet leaves play: a plain look again.
    virtual void onRemove();

    float getDirection() const { return direction; }
    void setStrength(int s) { strength = s; }
    int getStrength() const { return strength; }
    void setSpeed(float s) { speed = s; }
    float getSpeed() const { return speed; }
    bool getHasHitPlayer() const { return hasHitPlayer; }
    // Puts the bullet under `node` at `z`, leaving any parent it had.
    void addToParent(engine::Node* node, int z);

protected:
    // onRemove, then out of the tree with no further animation calls.
    void removeFromPlay();
    // The collision box over the turned sprite as it shows on screen.
    void fitCollisionBox();

    float direction = 0;
    int strength = 100;
    float speed = 4;
    bool hasHitPlayer = false;
    bool penetrating = false;

private:
    BulletHits playerFire;
};
