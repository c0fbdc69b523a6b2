#include "hud/Banner.h"

#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"

#include "engine/Director.h"

void Banner::place(GameObject* banner) {
    engine::Size size = banner->getGameSprite()->getBoundingBox().size;
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    banner->setPosition(VisualConstants::gameWidth / 2 - size.width / 2,
                        VisualConstants::gameHeight / 2 +
                            (visibleHeight - VisualConstants::gameHeight) / 2 - size.height / 2);
}

void Banner::show(GameObject* banner, const std::string& face) {
    banner->getGameSprite()->setSprite(sheet, face, frameCount);
}

void Banner::dismiss(GameObject* banner) {
    banner->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    banner->removeFromParent();
}
