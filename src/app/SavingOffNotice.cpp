/*
 * Puts a notice along the bottom of the screen when saving has stopped. The reason is made into a
 * label and the node is handed to the director as its overlay; draw then swaps the text for the
 * reminder when its time is up and paints the band to fit.
 */
#include "app/SavingOffNotice.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/UserDefault.h"

#include <cctype>

namespace {
constexpr engine::Color4B band{0, 0, 0, 200};
} // namespace

void SavingOffNotice::showIfSavingIsOff() {
    const std::string& why = engine::UserDefault::savingStopped();
    // An empty reason means saving works; leaving here also ensures there is a first letter to
    // capitalise.
    if (why.empty()) return;
    std::string text = why;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (auto* notice = engine::createAutoreleased<SavingOffNotice>(text))
        engine::Director::getInstance()->setOverlay(notice);
}

bool SavingOffNotice::init(const std::string& text) {
    if (!Node::init()) return false;
    engine::Director* director = engine::Director::getInstance();
    engine::Size visible = director->getVisibleSize();
    label = engine::Label::createWithTTF(text, font, fontSize, engine::TextHAlignment::CENTER,
                                         visible.width - 2 * margin);
    if (label == nullptr) return false;
    // Anchored at its bottom edge, so a text that wraps onto more lines grows upwards and stays on
    // screen.
    label->setAnchorPoint({0.5f, 0});
    label->setPosition(visible.width / 2, margin);
    addChild(label);
    setPosition(director->getVisibleOrigin());
    // Counted in the director's frames: a notice made at frame 100 shortens at frame 700.
    shortenAt = director->getTotalFrames() + fullLineFrames;
    return true;
}

const std::string& SavingOffNotice::getText() const {
    return label->getString();
}

void SavingOffNotice::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Director* director = engine::Director::getInstance();
    // Comparing the text first means the label is set once, not on each later frame.
    if (director->getTotalFrames() >= shortenAt && label->getString() != reminder)
        label->setString(reminder);
    float width = director->getVisibleSize().width;
    renderer.drawRect(engine::Rect(0, 0, width, label->getContentSize().height + 2 * margin), band,
                      nodeToWorld);
}
