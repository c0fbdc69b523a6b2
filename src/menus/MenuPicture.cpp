/*
 * Loads single frames by sheet and name, and builds flat black rectangles from one of them.
 */
#include "menus/MenuPicture.h"

#include "framework/GameSprite.h"

#include "engine/Texture.h"

engine::Sprite* menuPicture(const std::string& sheet, const std::string& baseName, int index) {
    // Frames are named from 1.
    engine::Sprite* sprite = GameSprite::loadSprite(sheet, baseName + std::to_string(index + 1));
    // Nearest-pixel filtering keeps enlarged pixels sharp; it is set on the texture, so sprites
    // sharing that texture get it too.
    if (sprite != nullptr && sprite->getTexture() != nullptr)
        sprite->getTexture()->setAliasTexParameters();
    return sprite;
}

engine::Sprite* blackFill(engine::Size size) {
    // Any plain white picture, tinted and stretched, makes the fill.
    engine::Sprite* black = menuPicture("sprite_explosions", "explosionWhite");
    if (black == nullptr) return nullptr;
    engine::Size own = black->getContentSize();
    black->setColor({0, 0, 0});
    black->setAnchorPoint({0, 0});
    // A picture 20 points wide stretched to 480 gets a scale of 24; a zero size is left unscaled
    // to avoid dividing by it.
    if (own.width > 0) black->setScaleX(size.width / own.width);
    if (own.height > 0) black->setScaleY(size.height / own.height);
    return black;
}
