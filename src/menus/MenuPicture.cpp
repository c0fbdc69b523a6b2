/*
 * Makes the plain sprites and black rectangles that menu screens place for themselves.
 */
#include "menus/MenuPicture.h"

#include "framework/GameSprite.h"

#include "engine/FilledRect.h"
#include "engine/Texture.h"

engine::Sprite* menuPicture(const std::string& sheet, const std::string& baseName, int index) {
    // Frames are named from 1.
    engine::Sprite* sprite = GameSprite::loadSprite(sheet, baseName + std::to_string(index + 1));
    // The setting belongs to the texture, so other sprites drawn from it lose their smoothing too.
    if (sprite != nullptr && sprite->getTexture() != nullptr)
        sprite->getTexture()->setAliasTexParameters();
    return sprite;
}

engine::FilledRect* blackFill(engine::Size size) {
    return engine::FilledRect::create(size, {0, 0, 0});
}
