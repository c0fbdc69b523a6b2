/*
 * Holds back a screen change until its files have arrived. whenHere either runs the change on the
 * spot or hangs a wait node over the running scene; from then on update polls the files each
 * frame, draw shows the progress it stored, and the frame that finds everything here removes the
 * node and runs the change. The node is centred on the screen, so the bar and label are laid out
 * around its origin.
 */
#include "app/ArrivalWait.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <algorithm>

namespace {

constexpr engine::Color4B dim{0, 0, 0, 170};
constexpr engine::Color4B frame{246, 244, 236, 255};
constexpr engine::Color4B empty{28, 24, 40, 255};
constexpr engine::Color4B filled{252, 214, 64, 255};
constexpr float labelRise = 14;
constexpr const char* text = "Loading";

} // namespace

// An empty list counts as all here, so a change that needs no files goes ahead at once.
bool ArrivalWait::allHere(const std::vector<std::string>& files) {
    engine::FileUtils* utils = engine::FileUtils::getInstance();
    return std::all_of(files.begin(), files.end(),
                       [utils](const std::string& f) { return utils->arrival(f) >= 1; });
}

void ArrivalWait::whenHere(std::vector<std::string> files, std::function<void()> go) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene there is nothing to hang the picture on, so the change runs without
    // waiting.
    if (allHere(files) || scene == nullptr) {
        if (go) go();
        return;
    }
    // The tag finds a wait already up, which must go first so that two never stack over the same
    // scene.
    if (engine::Node* old = scene->getChildByTag(tag)) old->removeFromParent();
    ArrivalWait* wait = engine::createAutoreleased<ArrivalWait>(std::move(files), std::move(go));
    if (wait != nullptr) scene->addChild(wait, zOrder, tag);
}

bool ArrivalWait::init(std::vector<std::string> awaited, std::function<void()> then) {
    if (!Node::init()) return false;
    files = std::move(awaited);
    go = std::move(then);
    // Measured here as well as in update, so a first picture drawn before any update already shows
    // the true progress.
    progress = arrived();
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(visible.width / 2, visible.height / 2);
    label = engine::Label::createWithTTF(text, font, fontSize, engine::TextHAlignment::CENTER);
    if (label != nullptr) {
        label->setPosition(0, labelRise);
        addChild(label);
    }
    // The screen below must not act on a touch while its next screen is on its way.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Answering true claims the touch, and swallowing then keeps it from the listeners below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    scheduleUpdate();
    return true;
}

float ArrivalWait::arrived() const {
    engine::FileUtils* utils = engine::FileUtils::getInstance();
    // The slowest file sets the progress: arrivals of 1, 0.4 and 0.9 give 0.4, so the bar is full
    // only when the last file is in. No files give 1.
    float least = 1;
    for (const std::string& f : files)
        least = std::min(least, utils->arrival(f));
    return std::clamp(least, 0.0f, 1.0f);
}

void ArrivalWait::update(float) {
    progress = arrived();
    if (progress < 1) return;
    // Gone before the change goes ahead, so a change that waits again can put up its own.
    std::function<void()> then = std::move(go);
    // Removal may free this node and its members, so the change was moved to a local first and no
    // member is touched after this line.
    removeFromParent();
    if (then) then();
}

void ArrivalWait::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The rectangle is relative to the node, so it starts at minus its position: on a 480x320
    // screen the node sits at (240, 160) and the dimming starts at (-240, -160).
    renderer.drawRect(engine::Rect(-getPositionX(), -getPositionY(), visible.width, visible.height),
                      dim, nodeToWorld);
    float left = -barWidth / 2;
    float bottom = -barHeight / 2;
    // One unit wider on every side than the 120x8 bar, so 122x10; the two rectangles drawn after
    // it leave just a thin border showing.
    renderer.drawRect(engine::Rect(left - 1, bottom - 1, barWidth + 2, barHeight + 2), frame,
                      nodeToWorld);
    renderer.drawRect(engine::Rect(left, bottom, barWidth, barHeight), empty, nodeToWorld);
    // The width follows the progress from the left end: at 0.25 it is 30 of 120.
    renderer.drawRect(engine::Rect(left, bottom, barWidth * progress, barHeight), filled,
                      nodeToWorld);
}
