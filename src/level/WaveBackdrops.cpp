/*
 * Places backdrops behind a wave's scenery and queues them in lateSetUp, leaving the caller to run
 * their postConstruct. Both skyline functions share one helper and differ only in the movement
 * ratio they pass. The sprite is set first, since its width places the second copy.
 */
#include "level/WaveBackdrops.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "world/ParallaxBackground.h"

ParallaxBackground* addBackdrop(GameArea& area, const char* sheet, const char* frame, float x,
                                float y, std::vector<GameObject*>& lateSetUp) {
    ParallaxBackground* backdrop = ParallaxBackground::create();
    backdrop->getGameSprite()->setSprite(sheet, frame, 1);
    backdrop->getGameSprite()->setAnchorPoint({0, 1});
    backdrop->setPosition(x, y);
    area.addChild(backdrop, 0);
    lateSetUp.push_back(backdrop);
    return backdrop;
}

namespace {

void addRuinedCityMoving(GameArea& area, std::vector<GameObject*>& lateSetUp, float ratio) {
    ParallaxBackground* first =
        addBackdrop(area, "level_zone4_wave1", "ruinedCityBackground", 0, 180, lateSetUp);
    float width = first->getGameSprite()->getContentSize().width;
    // The copies overlap by one unit to hide the seam: a 480-wide picture puts the second at 479.
    ParallaxBackground* second =
        addBackdrop(area, "level_zone4_wave1", "ruinedCityBackground", width - 1, 180, lateSetUp);
    first->setMovementRatio(ratio);
    // Both copies need the same ratio, or they would drift apart.
    second->setMovementRatio(ratio);
}

} // namespace

void addRuinedCity(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addRuinedCityMoving(area, lateSetUp, ParallaxBackground::defaultMovementRatio);
}

void addStillRuinedCity(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addRuinedCityMoving(area, lateSetUp, 0);
}
