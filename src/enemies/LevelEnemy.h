#pragma once

#include "enemies/Enemy.h"
#include "enemies/EnemyType.h"
#include "framework/SpriteData.h"
#include "player/BulletHits.h"

class GameSprite;

// A cat that comes along a lane: it walks or flies towards Tom, attacks once, and when shot to
// death is knocked back, falls, lies for its explode delay, explodes, pays and is counted.
class LevelEnemy : public Enemy {
public:
    static constexpr int STATE_ALIVE = 0;
    static constexpr int STATE_DEAD = 1;
    static constexpr int STATE_EXPLODING = 2;

    static constexpr float gravityPull = 0.3f;
    // Past this x a living cat has left the street.
    static constexpr float leaveX = -50;
    // Every living cat keeps this pace while a boss holds the world still.
    static constexpr float bossScrollSpeed = 1.0f;
    // Mech cats always move against this scroll, whatever the world does.
    static constexpr float mechScrollSpeed = 0.5f;
    // How long the body plays its death animation, in frames per second.
    static constexpr int deathFramesPerSecond = 24;

    void postConstruct() override;
    void step(float dt) override;
    // The explosion ends the cat; the death animation stops on its last frame.
    void animationEnd() override;
    // While a powerup clears the screen a killed cat explodes at once, unpaid and uncounted.
    void dealDamage(int amount) override;

    virtual void setState(int s);
    // How long the landed body lies before it explodes; 0 explodes on landing.
    virtual float getExplodeDelay();
    // The cat's move on the player, run every living step.
    virtual void attack();
    virtual EnemyType::Value getEnemyType() = 0;
    virtual SpriteData getWalkAnimation() = 0;
    virtual SpriteData getAttackAnimation() = 0;
    virtual SpriteData getDeathAnimation() = 0;
    // x below which the attack animation starts / the attack lands.
    virtual float getAttackAnimationStartDistance();
    virtual float getAttackDealDamageDistance();
    virtual bool getSpawnsPickupUponDeath();
    virtual void playDeathSound();

    int getState() const { return state; }
    // Scheduled once the body lands, after the explode delay.
    void explode(float dt);
    // Takes the cat out of the area at once, with no explosion.
    void removeFromArea();

    bool hasDealtDamage() const { return damageDealt; }
    bool hasStartedAttack() const { return attackStarted; }
    float getGroundY() const { return groundY; }
    // Null for a cat that came on after the first kill.
    GameSprite* getTapIcon() const { return tapIcon; }

protected:
    // Hover and mech cats stand to strike. Past `stopX` the cat holds `holdSpeed` and plays its
    // strike, unless it has already struck.
    void stopToStrike(float stopX, float holdSpeed, bool struck);
    // At the end of the strike animation the cat stands on `stationary`; its first strike lands
    // then (`struck` is set, the player hurt) and true is returned.
    bool landStrike(bool& struck, const SpriteData& stationary);
    // Once it has struck, the standing cat waits `delay` and then goes off at its own speed.
    void leaveAfterStrike(bool struck, float& timer, float delay, float dt);
    // The player killed the cat: the level's counters and the run's events hear of it, with the
    // money it paid.
    void countKill(int money);

    int state = STATE_ALIVE;
    GameSprite* tapIcon = nullptr;
    float gravity = gravityPull;
    float groundY = 0;
    bool damageDealt = false;
    bool attackStarted = false;
    bool exploding = false;
    BulletHits hitBullets;
};
