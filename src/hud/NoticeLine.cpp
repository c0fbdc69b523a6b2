/*
 * Shows a short text on a dark band and takes it away again after displayTime. show() builds the
 * line, places it and starts its timer; draw() paints the band around the node's origin, which is
 * the text's middle.
 */
#include "hud/NoticeLine.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"

namespace {

constexpr engine::Color4B band{0, 0, 0, 200};
constexpr const char* hideKey = "hideNotice";

} // namespace

NoticeLine* NoticeLine::show(engine::Node* screen, const std::string& text, float y) {
    if (screen == nullptr) return nullptr;
    // The old line goes first, so the tag stays unique on the screen.
    if (engine::Node* old = screen->getChildByTag(tag)) old->removeFromParent();
    NoticeLine* line = engine::createAutoreleased<NoticeLine>(text);
    if (line == nullptr) return nullptr;
    line->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2, y);
    screen->addChild(line, zOrder, tag);
    line->scheduleOnce([line](float) { line->removeFromParent(); }, displayTime, hideKey);
    return line;
}

bool NoticeLine::init(const std::string& text) {
    if (!Node::init()) return false;
    label = engine::Label::createWithTTF(text, font, fontSize, engine::TextHAlignment::CENTER);
    if (label == nullptr) return false;
    addChild(label);
    return true;
}

// Relies on init() having succeeded, as it fails when there is no label.
const std::string& NoticeLine::getText() const {
    return label->getString();
}

void NoticeLine::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    float width = engine::Director::getInstance()->getVisibleSize().width;
    // Starting at minus the node's x brings the band back to the screen's left edge: at width 480
    // the node stands at 240 and the band runs from -240 to 240, 18 points high.
    renderer.drawRect(engine::Rect(-getPositionX(), -bandHalfHeight, width, 2 * bandHalfHeight),
                      band, nodeToWorld);
}
