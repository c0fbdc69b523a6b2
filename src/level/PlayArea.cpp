#include "level/PlayArea.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/ScratchList.h"
#include "framework/VisualConstants.h"
#include "level/Level.h"
#include "pickups/PowerupBar.h"
#include "player/BulletHits.h"

#include "engine/Director.h"

namespace {
constexpr int areaZOrder = 3000;
constexpr int overlayZOrder = 5000;
constexpr std::size_t touchDepthRoom = 12;
constexpr std::size_t touchWidthRoom = 512;
} // namespace

GameArea* addPlayArea(Level& level) {
    // Room for the touches handed down the deepest tree a wave builds, and for the hit scans.
    ScratchList<engine::Node*>::reserve(touchDepthRoom, touchWidthRoom);
    BulletHits::reserveForBusyArea();
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    GameArea* area = GameArea::create();
    area->setPosition(0, (visibleHeight - VisualConstants::gameHeight) * 0.5f);
    level.addChild(area, areaZOrder);
    area->postConstruct();

    // Covers the strip above the play area on screens taller than 180 points.
    GameObject* upperFill = GameObject::create();
    upperFill->getGameSprite()->setSprite("sprite_ingame", "upperFill", 1);
    upperFill->setPosition(0, VisualConstants::gameHeight);
    area->addChild(upperFill, overlayZOrder);

    PowerupBar* powerupBar = PowerupBar::create();
    powerupBar->setPosition(VisualConstants::powerupBarPosition);
    area->addChild(powerupBar, overlayZOrder);
    powerupBar->postConstruct();
    return area;
}
