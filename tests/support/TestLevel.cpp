/*
 * Creates an autoreleased level with a GameArea inside. The build function is stored before init()
 * so that onCreate can find it.
 */
#include "support/TestLevel.h"

#include "framework/VisualConstants.h"

#include "engine/Director.h"

TestLevel* TestLevel::create(std::function<void(TestLevel&)> build) {
    auto* level = new TestLevel();
    if (!level->initWith(std::move(build))) {
        delete level;
        return nullptr;
    }
    level->autorelease();
    return level;
}

bool TestLevel::initWith(std::function<void(TestLevel&)> b) {
    build = std::move(b);
    return init();
}

void TestLevel::onCreate() {
    gameArea = GameArea::create();
    float height = engine::Director::getInstance()->getVisibleSize().height;
    // Splits the spare height evenly: a view 20 units taller puts the area at y 10.
    gameArea->setPosition(0, (height - VisualConstants::gameHeight) / 2);
    addChild(gameArea);
    gameArea->postConstruct();
    if (build) build(*this);
}
