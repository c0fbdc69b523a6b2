#include "hud/ReloadNotification.h"

#include "framework/GameSprite.h"
#include "hud/Banner.h"
#include "hud/HudWeapons.h"
#include "player/PlayableBase.h"
#include "state/Audio.h"
#include "state/GameState.h"

namespace {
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
    Banner::place(this);
    scheduleUpdate();
}

void ReloadNotification::update(float) {
    if (HudWeapons::inClip(weaponInHand()) > 0 || PlayableBase::getIsReloading()) {
        displayed = false;
        Banner::dismiss(this);
        return;
    }
    showFace(!reserveLeft());
    Banner::place(this);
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
