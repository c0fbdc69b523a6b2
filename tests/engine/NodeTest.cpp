// The scene graph: draw order, transforms, and removal while callbacks run.
#include "support/HeadlessDriver.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Records the order in which nodes draw and can run a hook from its update.
class Probe : public engine::Node {
public:
    static Probe* make(std::string label, std::vector<std::string>* log) {
        Probe* p = engine::createAutoreleased<Probe>();
        p->label = std::move(label);
        p->log = log;
        return p;
    }
    void draw(engine::Renderer&, const engine::AffineTransform&) override {
        if (log != nullptr) log->push_back(label);
    }
    void update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void onEnter() override {
        engine::Node::onEnter();
        ++entered;
        if (onEntering) onEntering();
    }
    void onExit() override {
        ++left;
        if (onLeaving) onLeaving();
        engine::Node::onExit();
    }
    std::string label;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onUpdate;
    std::function<void()> onEntering;
    std::function<void()> onLeaving;
    int updates = 0;
    int entered = 0;
    int left = 0;
};

class NodeTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    engine::Scene* scene = nullptr;
    std::vector<std::string> drawn;

    void SetUp() override {
        scene = engine::Scene::create();
        driver.runScene(scene);
    }
};

TEST_F(NodeTest, DrawsByZThenByInsertionWithNegativeZBehindTheParent) {
    Probe* parent = Probe::make("parent", &drawn);
    scene->addChild(parent);
    parent->addChild(Probe::make("a0", &drawn), 0);
    parent->addChild(Probe::make("b-1", &drawn), -1);
    parent->addChild(Probe::make("c0", &drawn), 0);
    parent->addChild(Probe::make("d2", &drawn), 2);
    parent->addChild(Probe::make("e-1", &drawn), -1);
    Probe* f = Probe::make("f1", &drawn);
    parent->addChild(f, 1);
    parent->reorderChild(f, 0); // a reorder goes to the back of its new z group

    driver.platform().draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"b-1", "e-1", "parent", "a0", "c0", "f1", "d2"}));
}

TEST_F(NodeTest, BoundingBoxAndNodeSpaceFollowAnchorScaleAndRotation) {
    engine::Node* outer = engine::Node::create();
    outer->setPosition(100, 50);
    outer->setRotation(90); // clockwise on screen with y up
    scene->addChild(outer);
    engine::Node* inner = engine::Node::create();
    inner->setContentSize({20, 10});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setScale(2, 3);
    inner->setPosition(10, 0);
    outer->addChild(inner);

    engine::Rect box = inner->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), -10);
    EXPECT_FLOAT_EQ(box.getMaxX(), 30);
    EXPECT_FLOAT_EQ(box.getMinY(), -15);
    EXPECT_FLOAT_EQ(box.getMaxY(), 15);

    // The inner node's centre is 10 points along outer's x axis, which points down on screen.
    engine::Vec2 centre = inner->convertToWorldSpace({10, 5});
    EXPECT_NEAR(centre.x, 100, 1e-4);
    EXPECT_NEAR(centre.y, 40, 1e-4);
    engine::Vec2 back = inner->convertToNodeSpace(centre);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    // Its right edge (x = 20) is scaled by 2 and lies further down.
    engine::Vec2 right = inner->convertToWorldSpace({20, 5});
    EXPECT_NEAR(right.x, 100, 1e-4);
    EXPECT_NEAR(right.y, 20, 1e-4);
}

TEST_F(NodeTest, NegativeScaleMirrorsAroundTheAnchor) {
    engine::Node* n = engine::Node::create();
    n->setContentSize({10, 10});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(50, 50);
    n->setScaleX(-1);
    scene->addChild(n);
    engine::Vec2 left = n->convertToWorldSpace({0, 5});
    EXPECT_NEAR(left.x, 55, 1e-4);
    EXPECT_EQ(n->getBoundingBox(), engine::Rect(45, 45, 10, 10));
}

// Removing the updating node, a sibling or the parent while callbacks run must neither crash nor
// touch freed memory (the sanitizers watch), and removed nodes stop getting callbacks.
TEST_F(NodeTest, NodesRemovedDuringUpdateStayAliveUntilTheFrameEnds) {
    Probe* parent = Probe::make("parent", nullptr);
    scene->addChild(parent);
    Probe* self = Probe::make("self", nullptr);
    Probe* sibling = Probe::make("sibling", nullptr);
    Probe* later = Probe::make("later", nullptr);
    for (Probe* p : {self, sibling, later}) {
        parent->addChild(p);
        p->scheduleUpdate();
    }
    self->onUpdate = [self, sibling] {
        self->removeFromParent();
        sibling->removeFromParent();
        self->setPosition(1, 1); // still valid after its own removal
    };
    later->onUpdate = [later] { later->getParent()->removeFromParent(); };
    sibling->retain(); // to read its count after the frame
    driver.step();
    EXPECT_EQ(sibling->updates, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    sibling->release();
    driver.step(3);
}

TEST_F(NodeTest, ChildrenChangedWhileTheirParentEntersOrLeavesHearItExactlyOnce) {
    Probe* parent = Probe::make("parent", nullptr);
    Probe* first = Probe::make("first", nullptr);
    Probe* second = Probe::make("second", nullptr);
    Probe* third = Probe::make("third", nullptr);
    for (Probe* p : {first, second, third})
        parent->addChild(p);
    // Entering, the first child takes its sibling off and puts a newcomer in front of itself.
    Probe* newcomer = Probe::make("newcomer", nullptr);
    first->onEntering = [=] {
        second->removeFromParent();
        parent->addChild(newcomer, -1);
    };
    second->retain(); // to look at it once it is off
    scene->addChild(parent);
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(second->entered, 0);
    for (Probe* p : {first, third, newcomer}) {
        SCOPED_TRACE(p->label);
        EXPECT_TRUE(p->isRunning());
        EXPECT_EQ(p->entered, 1);
    }
    // Leaving, the last child takes the first off after it has already left.
    third->onLeaving = [=] { first->removeFromParent(); };
    parent->removeFromParent();
    for (Probe* p : {first, third, newcomer}) {
        SCOPED_TRACE(p->label);
        EXPECT_FALSE(p->isRunning());
        EXPECT_EQ(p->left, 1);
    }
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    driver.step();
    second->release();
}

TEST_F(NodeTest, NodesRemovedDuringScheduledCallbacksAreSkipped) {
    Probe* a = Probe::make("a", nullptr);
    Probe* b = Probe::make("b", nullptr);
    scene->addChild(a);
    scene->addChild(b);
    int bFired = 0;
    a->schedule(
        [a, b](float) {
            b->removeFromParent();
            a->removeFromParent();
        },
        0, "remove");
    b->schedule([&bFired](float) { ++bFired; }, 0, "count");
    driver.step(5);
    EXPECT_EQ(bFired, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ScheduleOnceOfThreeSecondsFiresOnFrame180) {
    engine::Node* n = engine::Node::create();
    scene->addChild(n);
    long firedOn = 0;
    int fired = 0;
    n->scheduleOnce(
        [&](float) {
            firedOn = driver.frame();
            ++fired;
        },
        3.0f, "once");
    driver.step(400);
    EXPECT_EQ(firedOn, 180);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeTest, RepeatingTimerKeepsItsRateAndCallbacksWaitWhileTheNodeIsOffStage) {
    engine::Node* n = engine::Node::create();
    n->retain(); // kept off stage for a while
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    driver.step(60); // not in the scene yet: held
    EXPECT_EQ(ticks, 0);
    scene->addChild(n);
    n->release();
    driver.step(120);
    EXPECT_EQ(ticks, 4);
    n->unschedule("tick");
    driver.step(60);
    EXPECT_EQ(ticks, 4);
}

TEST_F(NodeTest, ReplaceSceneTakesEffectOnTheNextFrameAndTheOldSceneStaysValid) {
    Probe* old = Probe::make("old", nullptr);
    scene->addChild(old);
    old->scheduleUpdate();
    driver.step();
    EXPECT_EQ(old->updates, 1);

    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next);
    EXPECT_EQ(driver.scene(), scene);
    EXPECT_TRUE(scene->isRunning());
    old->setPosition(3, 4);

    old->retain(); // to read it after the old scene is gone
    driver.step();
    EXPECT_EQ(driver.scene(), next);
    EXPECT_EQ(old->updates, 1);
    old->release();
}

TEST_F(NodeTest, AnAutoreleasedNodeNobodyKeepsIsGoneAfterTheFrame) {
    int destroyed = 0;
    struct Counted : engine::Node {
        int* counter = nullptr;
        ~Counted() override { ++*counter; }
    };
    auto* n = engine::createAutoreleased<Counted>();
    n->counter = &destroyed;
    auto* kept = engine::createAutoreleased<Counted>();
    kept->counter = &destroyed;
    scene->addChild(kept);
    driver.step();
    EXPECT_EQ(destroyed, 1);
    kept->removeFromParent();
    EXPECT_EQ(destroyed, 1);
    driver.step();
    EXPECT_EQ(destroyed, 2);

    // Taken off without cleanup, a node still holds its touch listener; going, it hands that to
    // the pool while the pool drains, and the same drain takes it.
    auto* listening = engine::createAutoreleased<Counted>();
    listening->counter = &destroyed;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        engine::EventListenerTouchOneByOne::create(), listening);
    scene->addChild(listening);
    driver.step();
    listening->removeFromParentAndCleanup(false);
    driver.step();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

} // namespace

// Children are found by their place in the draw order; a model list applying the same rules
// (after its equals on add and reorder) must agree after every change, among many equal z.
TEST_F(NodeTest, RemoveAndReorderFindTheirChildAmongManyOfEqualZ) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    std::vector<std::pair<int, engine::Node*>> model;
    auto placeInModel = [&](engine::Node* n, int z) {
        auto at =
            std::find_if(model.begin(), model.end(), [z](const auto& e) { return e.first > z; });
        model.insert(at, {z, n});
    };
    auto eraseFromModel = [&](engine::Node* n) {
        model.erase(
            std::find_if(model.begin(), model.end(), [n](const auto& e) { return e.second == n; }));
    };
    srand48(7);
    for (int step = 0; step < 400; ++step) {
        long op = model.size() < 5 ? 0 : lrand48() % 3;
        int z = static_cast<int>(lrand48() % 4) - 1;
        if (op == 0) {
            engine::Node* child = engine::Node::create();
            parent->addChild(child, z);
            placeInModel(child, z);
        } else {
            engine::Node* child = model[static_cast<std::size_t>(lrand48()) % model.size()].second;
            eraseFromModel(child);
            if (op == 1) {
                parent->reorderChild(child, z);
                placeInModel(child, z);
            } else {
                parent->removeChild(child);
            }
        }
        std::vector<engine::Node*> expected;
        for (const auto& [zz, n] : model)
            expected.push_back(n);
        ASSERT_EQ(parent->getChildren(), expected) << "after step " << step;
    }
    // A node that is not a child, or a child of another parent, is left alone.
    engine::Node* stranger = engine::Node::create();
    scene->addChild(stranger);
    parent->removeChild(stranger);
    parent->reorderChild(stranger, 0);
    EXPECT_EQ(stranger->getParent(), scene);
    EXPECT_EQ(parent->getChildrenCount(), model.size());
}

// A node kept aside (out of the tree, not cleaned up) while the director is replaced, as pooled
// objects are between runs, is scheduled afresh by the next one and keeps none of the old timers.
TEST(NodeAcrossDirectorsTest, AKeptNodeIsScheduledByTheNextDirector) {
    Probe* kept = nullptr;
    {
        HeadlessDriver first;
        engine::Scene* scene = engine::Scene::create();
        first.runScene(scene);
        kept = Probe::make("kept", nullptr);
        kept->retain();
        scene->addChild(kept);
        kept->scheduleUpdate();
        kept->schedule([](float) {}, 0, "tick");
        first.step();
        kept->removeFromParentAndCleanup(false);
    }
    EXPECT_EQ(kept->updates, 1);
    {
        HeadlessDriver second;
        engine::Scene* scene = engine::Scene::create();
        second.runScene(scene);
        scene->addChild(kept);
        EXPECT_FALSE(kept->isScheduled("tick"));
        kept->scheduleUpdate();
        second.step(2);
        EXPECT_EQ(kept->updates, 3);
        kept->unscheduleUpdate();
        second.step();
        EXPECT_EQ(kept->updates, 3);
        kept->removeFromParent();
    }
    kept->release();
}
