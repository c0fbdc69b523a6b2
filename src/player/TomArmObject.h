#pragma once

#include "framework/GameObject.h"
#include "player/WeaponData.h"

#include "engine/Geometry.h"

class Bullet;
class GameSprite;

// The weapon arm a character holds as a child: it aims at the finger, fires by its weapon's
// rules and spends the clip. Every weapon, Tom's and the allies', has its own subclass.
class TomArmObject : public GameObject {
public:
    // The arm never turns further than this either way.
    static constexpr float maxRotation = 45;
    // Touches this close in front of the arm, or lower than the top of the powerup bar, are
    // not aimed at.
    static constexpr float shootAreaMargin = 50;
    // Fire sounds closer together than this would only add up to noise.
    static constexpr double minFireSoundGap = 0.02;
    static constexpr int fireFramesPerSecond = 12;
    // The aim point sits this far below the finger.
    static constexpr float aimDrop = 10;
    static constexpr engine::Rect armCollisionBox{0, 0, 46, 45};
    // The shotguns' spread: pellets from firstPelletAngle on, pelletAngleStep apart, relative to
    // the arm; the fan leans upwards.
    static constexpr int pelletCount = 6;
    static constexpr float firstPelletAngle = -15;
    static constexpr float pelletAngleStep = 5;

    void update(float dt) override;
    void postConstruct() override;
    void step(float dt) override;
    void animationEnd() override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchMove(engine::Touch* touch, engine::Event* event) override;

    // Plays the sound and the fire animation and, unless the weapon fires at the animation's
    // end, shoots and spends a round at once; the shot delay starts.
    virtual void fireWeapon();
    // The shot of a weapon whose projectile leaves when the fire animation ends.
    virtual void fireWeaponEndOfAnimation();
    // Turns the arm towards a screen point in front of it; points at or behind it are ignored.
    virtual void facePosition(engine::Vec2 point);
    // The weapon record this arm fires.
    virtual int getWeaponId() = 0;
    // The projectiles of one shot.
    virtual void doShoot();
    // Whether a screen point is a place the player aims at rather than the bar or the character.
    virtual bool withinShootArea(engine::Vec2 point);
    // One projectile from the muzzle along the arm, or along `angle`; null outside a GameArea.
    virtual Bullet* shootBullet();
    virtual Bullet* shootBullet(float angle);
    // Greys the arm while its character reloads or cools down.
    virtual void setEnabled(bool e);
    // Drops the arms this one drives besides itself, before it leaves its character.
    virtual void removeOtherArms() {}
    // Whether each shot restarts the fire animation from its first frame.
    virtual bool resetFireAnimationOnShoot() { return true; }

    bool getEnabled() const { return enabled; }
    void setCanShoot(bool c) { canShoot = c; }
    bool getCanShoot() const { return canShoot; }

    // The arm's pivot on screen, turned with the arm; its x decides whether it may fire at all.
    engine::Vec2 getReferencePoint() const;

protected:
    // Whether facePosition would turn the arm towards this point.
    bool isInFront(engine::Vec2 point) const;
    // The rotation facePosition gives for a point in front of the arm; false for one that is
    // not. Arms that show their aim by frames rather than by turning read it here.
    bool aimRotation(engine::Vec2 point, float& rotation) const;
    // A round is in the clip, or the clip never runs out.
    bool hasRoundInClip();
    // Takes one round from a finite clip of one of the player's weapons.
    void spendRound();
    // One shot of a shotgun.
    void shootPellets();
    // Where the character's GameArea is, or null.
    engine::Node* gameAreaNode() const;
    // The muzzle in the GameArea's coordinates.
    engine::Vec2 muzzleInArea(engine::Node* area) const;
    // The z-order of the character holding the arm, at which its projectiles fly.
    int characterZOrder() const;
    // Puts the crosshair on the held point, upright whatever the arm's turn, or hides it.
    void showCrosshair();

    WeaponData weapon;
    // The point the finger (or pointer) holds, while it holds one; a child, not owned.
    GameSprite* crosshair = nullptr;
    double lastFireSoundTime = 0;
    bool held = false;
    float cooldownTimer = 0;
    bool canShoot = true;
    bool enabled = true;
    bool animationDone = false;
};
