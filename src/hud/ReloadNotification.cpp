#include "hud/ReloadNotification.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "hud/Banner.h"
#include "hud/HudWeapons.h"
#include "player/PlayableBase.h"
#include "state/Audio.h"
#include "state/GameState.h"

namespace {
// The banner comes up when the player is under pressure: it stays small and sits in the band
// above the lanes, right of the health bar, clear of the cats and of Tom's head. Its top edge is
// this far under the top of the play area.
constexpr float topMargin = 2;
constexpr float healthBarRight = 134;

void placeAboveLanes(GameObject* banner) {
    engine::Size size = banner->getGameSprite()->getBoundingBox().size;
    float room = VisualConstants::gameWidth - healthBarRight;
    banner->setPosition(healthBarRight + room / 2 - size.width / 2,
                        VisualConstants::gameHeight - topMargin - size.height);
}

int weaponInHand() {
    return GameState::getInstance()->equippedWeaponId;
}
bool reserveLeft() {
    return HudWeapons::remaining(weaponInHand()) != 0;
}
} // namespace

ReloadNotification* ReloadNotification::create() {
    return engine::createAutoreleased<ReloadNotification>();
}

void ReloadNotification::display() {
    Banner::displayOnce<ReloadNotification>(displayed);
}

void ReloadNotification::postConstruct() {
    showingOutOfAmmo = !reserveLeft();
    Banner::show(this, showingOutOfAmmo ? "outOfAmmoNotification" : "reloadNotification");
    if (!showingOutOfAmmo) Audio::playDialogue("announcer_reload1.m4a");
    placeAboveLanes(this);
    scheduleUpdate();
}

void ReloadNotification::update(float) {
    if (HudWeapons::inClip(weaponInHand()) > 0 || PlayableBase::getIsReloading()) {
        displayed = false;
        Banner::dismiss(this);
        return;
    }
    showFace(!reserveLeft());
    placeAboveLanes(this);
}

// Changing face keeps the animation where it was; it is the same banner.
void ReloadNotification::showFace(bool outOfAmmo) {
    if (outOfAmmo == showingOutOfAmmo) return;
    GameSprite* art = getGameSprite();
    int frame = art->getFrameIndex();
    Banner::show(this, outOfAmmo ? "outOfAmmoNotification" : "reloadNotification");
    art->setFrameIndex(frame);
    showingOutOfAmmo = outOfAmmo;
}
