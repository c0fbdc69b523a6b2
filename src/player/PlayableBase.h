#pragma once

#include "framework/GameObject.h"
#include "framework/SpriteData.h"
#include "player/WeaponData.h"

#include "engine/Geometry.h"

#include <array>

class GameSprite;
class TomArmObject;

// The body of Tom and of every ally: walking, standing and death animations in four damage
// stages, the weapon arm attached as a child, tap-to-reload behind a timed countdown, the red
// hurt flash, the grey of a character cooling down, and the death that ends a run. Health is
// the one shared GameState value; every playable shows the damage stage that belongs to it.
// Exactly one playable on screen is the player's character (getIsPlayable()).
class PlayableBase : public GameObject {
public:
    static constexpr int STATE_WALKING = 0;
    static constexpr int STATE_STANDING = 1;
    static constexpr int STATE_DEAD = 2;
    static constexpr int STATE_ENDOFLEVEL = 3;

    static constexpr float hurtRedTime = 0.2f;
    static constexpr float hurtFlashTime = 0.4f;
    static constexpr float deathScreenDelay = 3.0f;
    static constexpr float deathStingPitch = 0.5f;
    static constexpr const char* deathSting = "level_zone2_bossSting.m4a";
    // Heavy allies stand at the left edge; their tap area is this strip of the screen.
    static constexpr float heavyTapWidth = 30;
    static constexpr float heavyTapHeight = 50;
    // Key of the scheduled death-screen callback.
    static constexpr const char* displayDeathKey = "displayDeath";

    bool init() override;
    void update(float dt) override;
    void postConstruct() override;
    void step(float dt) override;
    // Holds the death animation on its last frame.
    void animationEnd() override;
    // A tap on the character reloads the player's weapon.
    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onTouchRelease(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    // The animations of each damage stage; the defaults are Tom's.
    virtual SpriteData getWalkingAnimation();
    virtual SpriteData getWalkingAnimationDamage1();
    virtual SpriteData getWalkingAnimationDamage2();
    virtual SpriteData getWalkingAnimationDamage3();
    virtual SpriteData getStandingAnimation();
    virtual SpriteData getStandingAnimationDamage1();
    virtual SpriteData getStandingAnimationDamage2();
    virtual SpriteData getStandingAnimationDamage3();
    virtual SpriteData getDeathAnimation();
    // The body sprite's origin while the death animation plays.
    virtual engine::Vec2 getDeathAnimationOffset();
    // The stage that goes with the shared health.
    virtual SpriteData getWalkingAnimationForDamageLevel();
    virtual SpriteData getStandingAnimationForDamageLevel();
    // A new arm for the character's weapon.
    virtual TomArmObject* getArmObject() = 0;
    virtual WeaponData getWeaponData() = 0;
    // Where the arm attaches, in body coordinates; the weapon's armPosition picks one.
    virtual std::array<engine::Vec2, 2> getArmOffsets() = 0;
    // The character whose voice lines play (0: Tom).
    virtual int getAllyId() = 0;
    virtual void setArm();
    virtual void removeArm();
    // Bobs the arms with the walk cycle.
    virtual void repositionArm();
    // A disabled character is greyed and takes no reload tap.
    virtual void setEnabled(bool e);
    virtual bool getIsPlayable();

    // Lowers the shared health, never below 0, and starts the hurt flash.
    void dealDamage(int amount);
    // Reloads the arm's weapon.
    void doReload();
    // Refills weapon w, behind the countdown when the arm holds it; ignored when nothing can be
    // refilled.
    void doReload(int weaponId);
    void reloadCooldownReached();
    // Puts up the death screen over the frozen world.
    void displayDeath(float dt);
    void flashOn();
    void flashOff();
    bool getEnabled() const { return enabled; }
    int getState() const { return state; }
    GameSprite* getTapIcon() const { return tapIcon; }

    // Tops up the clip of weapon w from its reserve.
    static void reload(int weaponId);
    // Tops up the equipped weapon.
    static void reload();
    static bool getIsReloading() { return isReloading; }
    // The damage stage every playable shows for the shared health: 0 unhurt, then 1 to 3 as
    // each quarter of full health goes.
    static int damageStage();

    // Whose hurt and death voice lines play, by the run's mode and the allies taken along;
    // both may draw a random number.
    static int chooseHurtVoiceId();
    static int chooseDeathVoiceId();

    // --invincible: hits still land and flash, but the shared health never falls.
    static inline bool invincible = false;

protected:
    int state = STATE_WALKING;
    TomArmObject* arm = nullptr;
    int armOffsetIndex = 0;
    int reloadWeaponId = 0;
    GameSprite* tapIcon = nullptr;
    bool enabled = true;
    GameSprite* secondArm = nullptr;
    int secondArmOffsetIndex = 1;
    int shownLook = -1;

    // Shared by every playable of the level; only the player's character advances the timer.
    static inline bool flash = false;
    static inline float flashTimer = 0;
    static inline bool isReloading = false;

private:
    // Which animation set the body shows: the damage stage, walking or (4 +) standing.
    static constexpr int NO_LOOK = -1;
    static int lookFor(int bodyState);

    void die();
    // An escort cooling down says so.
    void sayReloading();
    void tintAll(const engine::Color3B& color);
    bool isHeavyAlly();
};
