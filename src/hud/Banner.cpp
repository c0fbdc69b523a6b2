/*
 * Gives banners their common steps: set the art, centre it, speak a line, schedule the leaving and
 * finally detach from the parent. The sprite's current size drives the placing, so art has to be
 * set before it.
 */
#include "hud/Banner.h"

#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "state/Audio.h"

#include "engine/Director.h"

#include <utility>

void Banner::place(GameObject* banner) {
    engine::Size size = banner->getGameSprite()->getBoundingBox().size;
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Half the art's size is taken off because the position is its lower-left corner: 100 by 40
    // art with 240 points visible lands at x 160 - 50 = 110 and y 90 + 30 - 20 = 100.
    banner->setPosition(VisualConstants::gameWidth / 2 - size.width / 2,
                        VisualConstants::gameHeight / 2 +
                            (visibleHeight - VisualConstants::gameHeight) / 2 - size.height / 2);
}

void Banner::show(GameObject* banner, const std::string& face) {
    banner->getGameSprite()->setSprite(sheet, face, frameCount);
}

void Banner::open(GameObject* banner, const SpriteData& art, const std::string& line,
                  float displayTime, std::function<void(float)> leave) {
    banner->getGameSprite()->setSprite(art);
    place(banner);
    Audio::playDialogue(line);
    banner->scheduleOnce(std::move(leave), displayTime, "disappear");
}

void Banner::dismiss(GameObject* banner) {
    // Cleared before the removal, which may release the banner and its sprite.
    banner->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    banner->removeFromParent();
}
