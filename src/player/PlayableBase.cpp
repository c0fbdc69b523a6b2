/*
 * Runs a playable character's body: each step moves it, picks walking or standing, swaps the arm
 * when the equipped weapon changes, and updates the reload hint and hurt flash. Health, ammo and
 * the pause flag live in GameState, while the flash and reload flags are statics shared between
 * playables. dealDamage() only lowers health and raises the flash flag; the next step() sees
 * health below 1 and calls die(). A reload runs from onTouchStart() through doReload() to a
 * cooldown bar, whose callback reloadCooldownReached() fills the clip and enables the character
 * again. postConstruct() must run before step(), which uses the tap icon without a null check.
 */
#include "player/PlayableBase.h"

#include "hud/ReloadNotification.h"
#include "hud/YouDied.h"

#include "allies/voice/AllyDeathSoundSet.h"
#include "allies/voice/AllyHurtSoundSet.h"
#include "allies/voice/AllyReloadingSoundSet.h"
#include "allies/voice/DialogueManager.h"
#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "pickups/CooldownBar.h"
#include "player/TomArmObject.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* tomSheet = "sprite_tom";
constexpr engine::Rect bodyCollisionBox{0, 0, 48, 45};
// Lower on screen draws in front.
constexpr float bodyZOrderBase = 3000;
// An arm at offset 1 is drawn over the body, one at offset 0 behind it.
constexpr int armFrontZOrder = 1000;
constexpr int armBackZOrder = -1000;
constexpr int reloadBarZOrder = 6000;

constexpr uint8_t cooldownTint = VisualConstants::characterCooldownTint;
constexpr engine::Color3B normalColor{255, 255, 255};
constexpr engine::Color3B hurtColor{255, 0, 0};
constexpr engine::Color3B greyedColor{cooldownTint, cooldownTint, cooldownTint};
// Only the red channel is kept, at the grey's strength, so a hit on a greyed character still looks
// dimmer than a hit on an enabled one.
constexpr engine::Color3B greyedHurtColor{cooldownTint, 0, 0};

// Guards the ammo arrays and the weapon table, which are indexed directly by weapon id. An arm may
// carry an id outside the player's slots, and such a weapon has no clip to reload here.
bool isWeaponSlot(int weaponId) {
    return weaponId >= 0 && weaponId < GameState::weaponSlots;
}

// The walk frames on which the body sits one point lower.
bool isBobFrame(int frame) {
    // In the eight-frame walk cycle this gives two dips of two frames each, 1-2 and 5-6;
    // repositionArm() lowers the arms on the same frames.
    return frame == 1 || frame == 2 || frame == 5 || frame == 6;
}

} // namespace

bool PlayableBase::init() {
    if (!GameObject::init()) return false;
    // These flags are static, so initialising any playable clears a flash or reload mark left over
    // from an earlier one.
    flash = false;
    flashTimer = 0;
    isReloading = false;
    return true;
}

void PlayableBase::update(float dt) {
    stepUnlessPaused(dt);
}

void PlayableBase::postConstruct() {
    // Cleared before setArm(), which is virtual, so that an override can fill it in without the
    // value being wiped afterwards.
    secondArm = nullptr;
    setArm();
    enabled = true;

    GameSprite* body = getGameSprite();
    body->setAnchorPoint({0, 0});
    body->setSprite(getWalkingAnimationForDamageLevel());
    // Records what was just set, so the first step() does not look up and set the same frames
    // again.
    shownLook = lookFor(STATE_WALKING);
    body->setCollisionBox(bodyCollisionBox);
    body->setFps(VisualConstants::defaultSpriteFramesPerSecond);

    // A smaller y gives a higher order: at y 40 the body gets 2960 and at y 100 it gets 2900, so
    // the lower one covers the other. The order is set once here and is not refreshed by step().
    if (getParent() != nullptr)
        getParent()->reorderChild(this, static_cast<int>(bodyZOrderBase - getPositionY()));
    scheduleUpdate();

    tapIcon = GameSprite::create();
    tapIcon->setSprite("sprite_ingame", "tapIcon", 2);
    tapIcon->setAnchorPoint({0.5f, 0});
    tapIcon->setVisible(false);
    // Measured after the walking sprite is set, because the icon sits on the top edge of that
    // sprite, a quarter of the way across.
    engine::Size bodySize = body->getBoundingBox().size;
    tapIcon->setPosition(bodySize.width / 4, bodySize.height);
    addChild(tapIcon);
}

SpriteData PlayableBase::getWalkingAnimation() {
    return {tomSheet, "tomWalk", 8};
}
// The damaged walk cycles have eight frames like the undamaged one, so the frame index step()
// carries across a change of stage stays within the new set.
SpriteData PlayableBase::getWalkingAnimationDamage1() {
    return {tomSheet, "tomWalkDamage1", 8};
}
SpriteData PlayableBase::getWalkingAnimationDamage2() {
    return {tomSheet, "tomWalkDamage2", 8};
}
SpriteData PlayableBase::getWalkingAnimationDamage3() {
    return {tomSheet, "tomWalkDamage3", 8};
}
SpriteData PlayableBase::getStandingAnimation() {
    return {tomSheet, "tomStationary", 1};
}
// Tom has no standing frame of his own for the first stage.
SpriteData PlayableBase::getStandingAnimationDamage1() {
    return {tomSheet, "tomStationary", 1};
}
SpriteData PlayableBase::getStandingAnimationDamage2() {
    return {tomSheet, "tomStationaryDamage2", 1};
}
SpriteData PlayableBase::getStandingAnimationDamage3() {
    return {tomSheet, "tomStationaryDamage3", 1};
}
SpriteData PlayableBase::getDeathAnimation() {
    return {tomSheet, "tomDeath", 11};
}
engine::Vec2 PlayableBase::getDeathAnimationOffset() {
    return {0, 0};
}

// Packs pose and damage stage into one number that step() can compare cheaply: walking gives 0 to
// 3, standing 4 to 7, so standing at stage 2 is 6. Dead and end-of-level give NO_LOOK, which
// leaves the current sprite alone.
int PlayableBase::lookFor(int bodyState) {
    if (bodyState == STATE_WALKING) return damageStage();
    if (bodyState == STATE_STANDING) return 4 + damageStage();
    return NO_LOOK;
}

int PlayableBase::damageStage() {
    // The limits belong to the worse stage. If full health were 100, quarter would be 25: 76 is
    // stage 0, 75 is stage 1, 50 is stage 2, and 25 or less is stage 3.
    constexpr int quarter = GameState::PLAYER_MAX_HEALTH / 4;
    int health = GameState::getInstance()->playerHealth;
    if (health > 3 * quarter) return 0;
    if (health > 2 * quarter) return 1;
    if (health > quarter) return 2;
    return 3;
}

SpriteData PlayableBase::getWalkingAnimationForDamageLevel() {
    switch (damageStage()) {
    case 0:
        return getWalkingAnimation();
    case 1:
        return getWalkingAnimationDamage1();
    case 2:
        return getWalkingAnimationDamage2();
    default:
        return getWalkingAnimationDamage3();
    }
}

SpriteData PlayableBase::getStandingAnimationForDamageLevel() {
    switch (damageStage()) {
    case 0:
        return getStandingAnimation();
    case 1:
        return getStandingAnimationDamage1();
    case 2:
        return getStandingAnimationDamage2();
    default:
        return getStandingAnimationDamage3();
    }
}

// Does not take out an arm already held, so removeArm() has to come first on a weapon change. The
// weapon's armPosition indexes the two offsets and must be 0 or 1.
void PlayableBase::setArm() {
    WeaponData weapon = getWeaponData();
    armOffsetIndex = weapon.armPosition;
    arm = getArmObject();
    if (arm == nullptr) return;
    arm->setAnchorPoint({0, 0});
    arm->setPosition(getArmOffsets()[armOffsetIndex]);
    arm->getGameSprite()->setOrigin(weapon.armOrigin);
    addChild(arm, armOffsetIndex == 1 ? armFrontZOrder : armBackZOrder);
    // Runs after addChild(), so the arm already has its character as parent when it sets itself
    // up.
    arm->postConstruct();
}

void PlayableBase::removeArm() {
    if (secondArm != nullptr) {
        removeChild(secondArm);
        secondArm = nullptr;
    }
    if (arm == nullptr) return;
    // The arm drops its extra arms while it is still attached, and its animation callback is
    // cleared before it is detached, so a finishing animation no longer reports to it.
    arm->removeOtherArms();
    arm->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeChild(arm);
    // Gone with the frame; setArm puts the next one in.
    arm = nullptr;
}

void PlayableBase::repositionArm() {
    engine::Vec2 bob =
        isBobFrame(getGameSprite()->getFrameIndex()) ? engine::Vec2(0, -1) : engine::Vec2(0, 0);
    // Positions are worked out afresh from the fixed offsets and not added to the current ones, so
    // repeated bobbing cannot make the arms drift.
    std::array<engine::Vec2, 2> offsets = getArmOffsets();
    if (arm != nullptr) arm->setPosition(offsets[armOffsetIndex] + bob);
    if (secondArm != nullptr) secondArm->setPosition(offsets[secondArmOffsetIndex] + bob);
}

void PlayableBase::step(float dt) {
    GameState* game = GameState::getInstance();
    GameSprite* body = getGameSprite();
    setPositionX(getPositionX() + game->playerWalkSpeed);

    if (state == STATE_WALKING) {
        // Walking on screen counts as movement even when the street does not scroll, so the body
        // stands only when both have stopped.
        bool stillWorld = game->scrollSpeed == 0 && game->playerWalkSpeed <= 0;
        // The second zone's boss is fought standing.
        bool standingBossFight = game->bossActive && game->currentZone == 1;
        if (stillWorld || standingBossFight) state = STATE_STANDING;
    } else if (state == STATE_STANDING) {
        // An active boss in any zone blocks the return to walking, so once standing, the body
        // stays so until the boss is gone, even if the street scrolls again.
        if (!game->bossActive && (game->scrollSpeed != 0 || game->playerWalkSpeed > 0))
            state = STATE_WALKING;
    }

    if (state == STATE_DEAD) {
        tapIcon->setVisible(false);
    } else {
        repositionArm();

        // A change of damage stage must not restart the walk cycle. The frames are only looked
        // up when the look changes, so a step builds no names.
        int look = lookFor(state);
        if (look != shownLook && look != NO_LOOK) {
            int frame = body->getFrameIndex();
            body->setSprite(state == STATE_WALKING ? getWalkingAnimationForDamageLevel()
                                                   : getStandingAnimationForDamageLevel());
            body->setFrameIndex(frame);
            shownLook = look;
        }

        if (getIsPlayable()) {
            // Past the right edge the state leaves walking and standing for good, as neither
            // branch above handles it; the last sprite set stays in use.
            if (getPositionX() > VisualConstants::gameWidth && state != STATE_ENDOFLEVEL)
                state = STATE_ENDOFLEVEL;
            // Compared on each step, so a change of equippedWeaponId is enough to swap arms and no
            // caller has to notify the character.
            if (arm != nullptr && arm->getWeaponId() != game->equippedWeaponId) {
                removeArm();
                setArm();
            }
        }

        // Health is shared, so each playable that steps while it is below 1 falls by itself; the
        // STATE_DEAD test above keeps die() from running twice.
        if (game->playerHealth < 1) {
            die();
        } else {
            bool showTapIcon = false;
            if (getIsPlayable() && arm != nullptr && isWeaponSlot(arm->getWeaponId())) {
                int weapon = arm->getWeaponId();
                bool clipEmpty = game->weaponAmmoInClip[weapon] == 0;
                // An unlimited reserve (-1) can always refill.
                showTapIcon = game->weaponAmmoRemaining[weapon] != 0 && clipEmpty && !isReloading;
                // Shown even when the reserve is empty too. The tap icon is not, since a tap could
                // then refill nothing.
                if (clipEmpty && !isReloading) ReloadNotification::display();
            }
            tapIcon->setVisible(showTapIcon);
        }
    }

    // Red lasts until the timer passes 0.2 seconds, then normal colours are restored on the steps
    // up to 0.4. At zero health the normal colour is used throughout.
    if (flash) {
        if (flashTimer <= hurtRedTime && game->playerHealth > 0)
            flashOn();
        else
            flashOff();
        // Every playable flashes; the player's character keeps the time for all of them.
        if (getIsPlayable()) {
            flashTimer += dt;
            if (flashTimer >= hurtFlashTime) {
                flashTimer = 0;
                flash = false;
            }
        }
    }

    if (!getIsPlayable() && isHeavyAlly()) {
        // The screen's left edge in the body's own coordinates, so the box stays on the strip
        // wherever the ally stands. For an unscaled ally at x 20 with its parent at the screen's
        // origin, this is -20. It is redone each step because the body can move.
        float screenLeft = convertToNodeSpace({0, 0}).x;
        body->setCollisionBox({screenLeft, 0, heavyTapWidth, heavyTapHeight});
    }
}

void PlayableBase::die() {
    GameState* game = GameState::getInstance();
    if (arm != nullptr) {
        arm->removeOtherArms();
        arm->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        arm->removeFromParent();
        arm = nullptr;
    }
    if (secondArm != nullptr) {
        secondArm->setAnimationFinishedCallbackObject(nullptr);
        secondArm->removeFromParent();
        secondArm = nullptr;
    }

    GameSprite* body = getGameSprite();
    body->setSprite(getDeathAnimation());
    // Forgets the walking or standing look, since the sprite now shows the death frames.
    shownLook = NO_LOOK;
    body->setOrigin(getDeathAnimationOffset());
    body->setAnimationFinishedCallbackObject(this);
    // The world freezes, but the fall plays out.
    body->setPlayWhenPaused(true);
    // Must come before STATE_DEAD is set, because setEnabled() ignores a dead character and the
    // body would keep its cooldown grey while falling.
    setEnabled(true);
    state = STATE_DEAD;
    // The world stops stepping, so the hint would otherwise stay up over the body.
    tapIcon->setVisible(false);

    // An ally only falls. The freeze, death screen, music and last words belong to the player's
    // character, so they happen once per run.
    if (!getIsPlayable()) return;
    game->paused = true;
    game->waveInProgress = false;
    scheduleOnce([this](float elapsed) { displayDeath(elapsed); }, deathScreenDelay,
                 displayDeathKey);
    Audio::stopBackground();
    Audio::play(deathSting, Audio::backgroundBaseVolume, deathStingPitch);
    // The last words bypass the limiter: nothing else will be said.
    if (const std::string* line = AllyDeathSoundSet::getDeathSoundFile(chooseDeathVoiceId()))
        Audio::playDialogue(*line);
}

void PlayableBase::displayDeath(float) {
    // The area is looked up when the delay ends, not when the character dies; if there is none by
    // then, no screen is put up.
    GameArea* area = GameArea::getCurrentGameArea();
    YouDied* screen = area != nullptr ? YouDied::create() : nullptr;
    if (screen == nullptr) return;
    area->addChild(screen, 6000);
    screen->postConstruct();
}

void PlayableBase::animationEnd() {
    if (state == STATE_DEAD) getGameSprite()->setFps(0);
}

void PlayableBase::tintAll(const engine::Color3B& color) {
    getGameSprite()->setColor(color);
    if (arm != nullptr) arm->getGameSprite()->setColor(color);
    if (secondArm != nullptr) secondArm->setColor(color);
}

void PlayableBase::flashOn() {
    // The tint follows the enabled flag, so a flash during a reload ends in grey again and not in
    // full colour.
    tintAll(enabled ? hurtColor : greyedHurtColor);
}

void PlayableBase::flashOff() {
    tintAll(enabled ? normalColor : greyedColor);
}

void PlayableBase::setEnabled(bool e) {
    if (state == STATE_DEAD) return;
    // Tested before the flag changes, so the line is spoken only on the switch from enabled to
    // disabled and not on repeated calls.
    if (enabled && !e && !getIsPlayable() && !GameState::getInstance()->paused) sayReloading();
    enabled = e;
    engine::Color3B color = e ? normalColor : greyedColor;
    getGameSprite()->setColor(color);
    if (secondArm != nullptr) secondArm->setColor(color);
    if (arm != nullptr) arm->setEnabled(e);
}

bool PlayableBase::getIsPlayable() {
    return true;
}

bool PlayableBase::isHeavyAlly() {
    int id = getAllyId();
    return id == 2 || id == 3 || id == 4 || id == 5 || id == 9;
}

void PlayableBase::dealDamage(int amount) {
    GameState* game = GameState::getInstance();
    // Clamped at zero: a hit of 25 on 10 health leaves 0. The event below still reports the full
    // 25.
    if (!invincible) game->playerHealth = std::max(0, game->playerHealth - amount);
    GameEvents::damage(amount, game->playerHealth);
    if (game->playerHealth >= 1)
        DialogueManager::playDialogue(AllyHurtSoundSet::getHurtSoundFile(chooseHurtVoiceId()));
    // A killing hit still flashes.
    flash = true;
}

int PlayableBase::chooseHurtVoiceId() {
    GameState* game = GameState::getInstance();
    if (game->gameMode == GameState::MODE_SURVIVAL) return game->survivalCharacterId;
    // Drawn before checking who was taken along, so outside survival each call uses one random
    // number. The coin only decides who is asked first: a lone ally speaks either way, and with
    // neither (-1) the voice is 0.
    bool heavyFirst = lrand48() % 2 == 1;
    int first = heavyFirst ? game->selectedAllyHeavy : game->selectedAllyLight;
    int second = heavyFirst ? game->selectedAllyLight : game->selectedAllyHeavy;
    if (first != -1) return first;
    if (second != -1) return second;
    return 0;
}

int PlayableBase::chooseDeathVoiceId() {
    GameState* game = GameState::getInstance();
    if (game->gameMode == GameState::MODE_SURVIVAL)
        return game->cameoModeActive ? 0 : game->survivalCharacterId;
    bool heavy = game->selectedAllyHeavy != -1;
    bool light = game->selectedAllyLight != -1;
    // Unlike the hurt voice, a random number is drawn only when both allies are present.
    if (heavy && light)
        return lrand48() % 2 == 0 ? game->selectedAllyHeavy : game->selectedAllyLight;
    if (heavy) return game->selectedAllyHeavy;
    if (light) return game->selectedAllyLight;
    return 0;
}

bool PlayableBase::onTouchStart(engine::Touch*, engine::Event*) {
    GameState* game = GameState::getInstance();
    // Taps are dropped while the game is paused, except while a powerup plays.
    if (game->paused && !game->powerupPlaying) return false;
    if (getIsPlayable() && enabled) {
        doReload();
        return true;
    }
    // A tap on an ally that is cooling down only makes it speak; returning false leaves the touch
    // unclaimed.
    if (!getIsPlayable() && !enabled && !game->paused) sayReloading();
    return false;
}

void PlayableBase::sayReloading() {
    DialogueManager::playDialogue(AllyReloadingSoundSet::getReloadingSoundFile(getAllyId()));
}

bool PlayableBase::onTouchRelease(engine::Touch*, engine::Event*) {
    return false;
}
bool PlayableBase::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    return false;
}
bool PlayableBase::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    return false;
}

void PlayableBase::doReload() {
    if (state == STATE_DEAD || arm == nullptr) return;
    doReload(arm->getWeaponId());
}

void PlayableBase::doReload(int weaponId) {
    if (!isWeaponSlot(weaponId)) return;
    GameState* game = GameState::getInstance();
    const WeaponData& weapon = WeaponData::weaponData[weaponId];
    int clipSize = weapon.bulletsPerClip;
    // A copy, not a reference: the clip may be refilled further down, and the tutorial check at
    // the end needs the count from before.
    int inClip = game->weaponAmmoInClip[weaponId];
    // Full clip, nothing left to load, or a clip that never runs out.
    if (inClip >= clipSize || game->weaponAmmoRemaining[weaponId] == 0 || clipSize < 1) return;

    if (getIsPlayable()) isReloading = true;
    // Kept for the bar's callback, which takes no argument. The player may switch weapons during
    // the countdown, and the refill must still go to the weapon it was started for.
    reloadWeaponId = weaponId;

    if (arm == nullptr || arm->getWeaponId() != weaponId) {
        // A weapon not in hand is loaded at once.
        reload(weaponId);
        game->reloadEnabled = true;
        isReloading = false;
        setEnabled(true);
    } else {
        game->reloadEnabled = false;
        // Also blocks a second reload by tap, as onTouchStart() asks for an enabled character.
        setEnabled(false);
        CooldownBar* bar = CooldownBar::create();
        if (bar != nullptr) {
            addChild(bar, reloadBarZOrder);
            bar->postConstruct();
            engine::Rect box = getGameSprite()->getCollisionBox();
            engine::Size barSize = bar->getSize();
            // Centres the bar above the collision box: with a box 48 wide and a bar 20 wide, x is
            // 24 - 10 = 14.
            bar->setPosition(box.size.width / 2 - barSize.width / 2,
                             box.size.height + barSize.height / 2);
            bar->setTime(weapon.reloadTime);
            bar->setCallback([this] { reloadCooldownReached(); });
            bar->start();
        } else {
            // Without a bar nothing would ever call back, so the reload finishes now; otherwise
            // the character would stay disabled and reloadEnabled false.
            reloadCooldownReached();
        }
    }

    // The tutorial counts a reload only once the clip has run dry.
    if (inClip == 0 && !game->hasReloaded) game->hasReloaded = true;
}

void PlayableBase::reloadCooldownReached() {
    reload(reloadWeaponId);
    GameState::getInstance()->reloadEnabled = true;
    isReloading = false;
    setEnabled(true);
}

// Moves only what is missing. With a clip of 12 holding 5, a reserve of 20 gives 12 and 13 left,
// while a reserve of 3 gives 8 and 0 left. A maxReserve of -1 fills the clip and leaves the
// reserve untouched.
void PlayableBase::reload(int weaponId) {
    if (!isWeaponSlot(weaponId)) return;
    GameState* game = GameState::getInstance();
    const WeaponData& weapon = WeaponData::weaponData[weaponId];
    int clipSize = weapon.bulletsPerClip;
    // References into GameState, so the assignments below change the shared ammo directly.
    int& inClip = game->weaponAmmoInClip[weaponId];
    int& reserve = game->weaponAmmoRemaining[weaponId];
    bool unlimited = weapon.maxReserve == -1;
    int missing = clipSize - inClip;
    if (!unlimited && reserve < missing) {
        inClip += reserve;
        reserve = 0;
    } else {
        inClip = clipSize;
        if (!unlimited) reserve -= missing;
    }
}

void PlayableBase::reload() {
    // Fills the clip at once, with no countdown and no change to the reload flags.
    reload(GameState::getInstance()->equippedWeaponId);
}
