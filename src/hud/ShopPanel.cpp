/*
 * Hangs panel art and its text from a shared corner, given as a fraction of the size on each axis.
 */
#include "hud/ShopPanel.h"

#include "framework/GameObject.h"
#include "framework/GameSprite.h"

#include "engine/Label.h"

engine::Size ShopPanel::showPanel(GameObject* owner, const char* sheet, const char* frame,
                                  engine::Vec2 corner) {
    GameSprite* panel = owner->getGameSprite();
    panel->setSprite(sheet, frame, 1);
    engine::Size size = panel->getBoundingBox().size;
    // The origin is in the panel's own units, so the fraction is scaled: corner (0, 1) on a 100 by
    // 40 panel gives (0, 40).
    panel->setOrigin({size.width * corner.x, size.height * corner.y});
    return size;
}

engine::Label* ShopPanel::addLabel(GameObject* owner, float width, engine::Vec2 corner,
                                   engine::Vec2 position) {
    engine::Label* label = engine::Label::createWithTTF("black", "font_taile.ttf", 12,
                                                        engine::TextHAlignment::LEFT, width);
    if (label == nullptr) return nullptr;
    // The anchor takes the fraction unscaled.
    label->setAnchorPoint(corner);
    label->setPosition(position);
    owner->addChild(label);
    return label;
}
