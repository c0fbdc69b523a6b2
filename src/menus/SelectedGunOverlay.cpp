#include "menus/SelectedGunOverlay.h"

#include "framework/GameSprite.h"
#include "menus/MainMenu.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

namespace {
// The gun hangs upright on the wall.
constexpr float hangingRotation = -90;
} // namespace

SelectedGunOverlay* SelectedGunOverlay::create() {
    return engine::createAutoreleased<SelectedGunOverlay>();
}

SelectedGunOverlay::~SelectedGunOverlay() {
    stopFollowing();
}

void SelectedGunOverlay::setEntranceTransitionSprite(GameSprite* sprite) {
    stopFollowing();
    followed = sprite;
    // The sprite belongs to another object, so this hold keeps it alive until stopFollowing().
    if (followed != nullptr) followed->retain();
}

void SelectedGunOverlay::stopFollowing() {
    if (followed != nullptr) followed->release();
    followed = nullptr;
}

void SelectedGunOverlay::postConstruct() {
    int weapon = GameState::getInstance()->tomSelectedWeaponId;
    if (weapon < 0 || weapon >= static_cast<int>(relativePosition.size())) weapon = 0;
    restPosition = getPosition() + relativePosition[weapon];
    getGameSprite()->setSprite(WeaponData::weaponData[weapon].shopIcon);
    getGameSprite()->setFps(0);
    // Turned about its middle, so that the gun hangs where its middle is placed.
    engine::Size size = getGameSprite()->getContentSize();
    getGameSprite()->setOrigin({size.width / 2, size.height / 2});
    setRotation(hangingRotation);
    setPosition(restPosition);
    scheduleUpdate();
    update(0);
}

void SelectedGunOverlay::update(float) {
    if (followed != nullptr && MainMenu::getDoTransition()) {
        int frame = followed->getFrameIndex();
        if (frame >= 0 && frame < static_cast<int>(weaponPositionAtFrame.size())) {
            setPosition(restPosition + weaponPositionAtFrame[frame]);
            return;
        }
    }
    setPosition(restPosition);
    stopFollowing();
    unscheduleUpdate();
}
