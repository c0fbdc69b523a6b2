// One-at-a-time touches: who hears them, in which order, and removal while they are handled.
#include "support/HeadlessDriver.h"

#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test starts with a fresh scene under the headless driver and an empty log. The callbacks
// set up by listen() append one line each to heard, so a single vector comparison checks both who
// was called and in which order.
class TouchTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    engine::Scene* scene = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        scene = engine::Scene::create();
        driver.runScene(scene);
    }

    // The value of claim is what onTouchBegan returns, and it decides whether the moved and ended
    // callbacks follow. The lambdas copy name and claim because they run after this call has
    // returned, and they reach heard through this, so the listener must not fire once the fixture
    // is gone.
    engine::EventListenerTouchOneByOne* listen(engine::Node* node, const std::string& name,
                                               bool claim, bool swallow = false) {
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](engine::Touch* t, engine::Event*) {
            heard.push_back(name + " began " + std::to_string(int(t->getLocation().x)));
            return claim;
        };
        l->onTouchMoved = [this, name](engine::Touch*, engine::Event*) {
            heard.push_back(name + " moved");
        };
        l->onTouchEnded = [this, name](engine::Touch*, engine::Event*) {
            heard.push_back(name + " ended");
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
};

// The node at order 5 hears the press before the one at 0, but it returns false and drops out of
// the rest. The logged x is 10, from the press, not 12 from the drag.
TEST_F(TouchTest, TopmostNodeHearsFirstAndOnlyClaimersHearTheRest) {
    engine::Node* below = engine::Node::create();
    engine::Node* above = engine::Node::create();
    scene->addChild(below, 0);
    scene->addChild(above, 5);
    listen(below, "below", true);
    listen(above, "above", false);
    driver.press(10, 20);
    driver.drag(12, 20);
    driver.release(12, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"above began 10", "below began 10", "below moved",
                                               "below ended"}));
}

// Both nodes are added without an order, so the one added later lies on top. Without the swallow
// flag "below began 5" would be logged too.
TEST_F(TouchTest, ASwallowingClaimHidesTheTouchFromListenersBelow) {
    engine::Node* below = engine::Node::create();
    engine::Node* above = engine::Node::create();
    scene->addChild(below);
    scene->addChild(above);
    listen(below, "below", true);
    listen(above, "above", true, true);
    driver.tap(5, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"above began 5", "above ended"}));
}

TEST_F(TouchTest, ASecondFingerWhileOneIsDownIsIgnored) {
    engine::Node* n = engine::Node::create();
    scene->addChild(n);
    listen(n, "n", true);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The last argument tells the fingers apart. A second "n began 2" or a second "n ended" in the
    // log would mean that finger 1 got through.
    dispatcher->dispatchTouch(engine::TouchPhase::BEGAN, {1, 1}, 0);
    dispatcher->dispatchTouch(engine::TouchPhase::BEGAN, {2, 2}, 1);
    dispatcher->dispatchTouch(engine::TouchPhase::ENDED, {2, 2}, 1);
    dispatcher->dispatchTouch(engine::TouchPhase::ENDED, {1, 1}, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"n began 1", "n ended"}));
}

TEST_F(TouchTest, NodesThatAreNotOnStageHearNothing) {
    engine::Node* offStage = engine::Node::create();
    // No parent holds this node, so the test takes a reference of its own and gives it back at the
    // end.
    offStage->retain();
    listen(offStage, "off", true);
    driver.tap(1, 1);
    EXPECT_TRUE(heard.empty());
    offStage->release();
}

TEST_F(TouchTest, RemovingNodesFromInsideTouchHandlersIsSafe) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    scene->addChild(a, 2);
    scene->addChild(b, 1);
    auto* la = engine::EventListenerTouchOneByOne::create();
    la->onTouchBegan = [a, b](engine::Touch*, engine::Event*) {
        b->removeFromParent(); // b would have heard this touch next
        return true;
    };
    // By now a has already removed b during the press. Here it removes itself while its own
    // callback is running, which leaves the scene with no children.
    la->onTouchEnded = [a](engine::Touch*, engine::Event*) { a->removeFromParent(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        la, a);
    listen(b, "b", true);
    driver.tap(3, 3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    driver.step(2);
    // Nothing is expected of this tap except that it finishes: after two more frames, no listener
    // of a removed node may still be called.
    driver.tap(3, 3);
}

} // namespace
