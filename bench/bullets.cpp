// Cost of one frame of heavy fire: the 200 ring bullets all in flight, alone and against 150 cats'
// worth of targets that each run the bullet overlap scan every step (the same BulletHits scan the
// enemy side uses), headless with nothing drawn. The targets only count their hits, so every
// bullet stays in flight and each frame does the full 150 x 200 overlap tests.
// BM_HitScan times the scan alone for any number of bullets and targets (its two arguments):
// the bullets hang in the air, nudged every frame so their boxes must be worked out again.
#include "framework/GameArea.h"
#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "player/BulletHits.h"
#include "player/BulletPool.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/backend/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace {

class OverlapTarget final : public GameObject {
public:
    static OverlapTarget* create() { return engine::createAutoreleased<OverlapTarget>(); }
    bool init() override {
        if (!GameObject::init()) return false;
        getGameSprite()->setCollisionBox({0, 0, 32, 32});
        scheduleUpdate();
        return true;
    }
    void update(float dt) override {
        if (looksWhilePaused)
            step(dt);
        else
            stepUnlessPaused(dt);
    }
    void step(float) override {
        hits += scan.forEachHit(this, [](Bullet&) {});
    }

    long hits = 0;
    bool looksWhilePaused = false;

private:
    BulletHits scan;
};

// A running scene holding one empty area at the design size.
GameArea* openStreet() {
    engine::FileUtils::getInstance()->setSearchPaths({PURRZAP_ASSET_DIR});
    engine::Director* director = engine::Director::getInstance();
    director->setView(engine::View::createWithFrameSize("Purrzap", {1920, 1080}));
    director->getView()->setDesignResolutionSize(320, 180, engine::ResolutionPolicy::SHOW_ALL);
    engine::Scene* scene = engine::Scene::create();
    GameArea* area = GameArea::create();
    scene->addChild(area);
    area->postConstruct();
    director->runWithScene(scene);
    return area;
}

// The i-th target: thirty columns across the street, rows up the lanes as a crowded wave looks.
OverlapTarget* addTarget(GameArea* area, int i) {
    OverlapTarget* target = OverlapTarget::create();
    target->setPosition(60 + static_cast<float>(i % 30) * 8.5f,
                        30 + static_cast<float>(i / 30 % 14) * 10.0f);
    area->addChild(target, 3000 - static_cast<int>(target->getPositionY()));
    target->postConstruct();
    return target;
}

struct World {
    engine::HeadlessPlatform platform;
    GameArea* area = nullptr;
    std::vector<OverlapTarget*> targets;
    int shot = 0;

    explicit World(int targetCount) {
        area = openStreet();
        for (int i = 0; i < targetCount; ++i)
            targets.push_back(addTarget(area, i));
        BulletPool::getInstance();
        // Fill the ring: five shots a frame outlast the 40 frames the ring takes to come round.
        for (int i = 0; i < 60; ++i)
            frame();
    }
    ~World() { engine::Director::destroyInstance(); }

    void frame() {
        // Pistol, Dual Uzi and rifle: slow enough that every shot is still in flight when the
        // ring comes round to it.
        static constexpr int plainWeapons[] = {0, 1, 3};
        BulletPool* pool = BulletPool::getInstance();
        for (int i = 0; i < 5; ++i, ++shot) {
            Bullet* bullet = pool->getBullet(plainWeapons[shot % 3]);
            bullet->setDirection(static_cast<float>(shot % 11) - 5);
            bullet->addToParent(area, 0);
            bullet->setPosition(40, 30 + static_cast<float>(shot % 50));
        }
        platform.step();
    }

    long bulletsInFlight() const { return static_cast<long>(GameArea::bulletsInPlay().size()); }
};

// Bullets made for the purpose (the ring holds 200), standing where the world pauses them; the
// targets look every frame all the same.
struct ScanWorld {
    engine::HeadlessPlatform platform;
    GameArea* area = nullptr;
    std::vector<OverlapTarget*> targets;
    std::vector<Bullet*> bullets;
    long frames = 0;

    ScanWorld(int bulletCount, int targetCount) {
        area = openStreet();
        for (int i = 0; i < targetCount; ++i) {
            targets.push_back(addTarget(area, i));
            targets.back()->looksWhilePaused = true;
        }
        // Spread over the street, one in every few overlapping a target.
        for (int i = 0; i < bulletCount; ++i) {
            Bullet* bullet = Bullet::create();
            bullet->setDirection(static_cast<float>(i % 11) - 5);
            area->addChild(bullet, 0);
            bullet->setPosition(40 + static_cast<float>(i * 37 % 270), 20 + (i * 53 % 140));
            bullets.push_back(bullet);
        }
        GameState::getInstance()->paused = true;
        frame();
    }
    ~ScanWorld() {
        GameState::getInstance()->paused = false;
        engine::Director::destroyInstance();
    }

    void frame() {
        float nudge = ++frames % 2 == 0 ? 0.5f : -0.5f;
        for (Bullet* bullet : bullets)
            bullet->setPositionX(bullet->getPositionX() + nudge);
        platform.step();
    }
};

void BM_HitScan(benchmark::State& state) {
    int bulletCount = static_cast<int>(state.range(0));
    int targetCount = static_cast<int>(state.range(1));
    ScanWorld world(bulletCount, targetCount);
    for (auto _ : state)
        world.frame();
    long hits = 0;
    for (OverlapTarget* target : world.targets)
        hits += target->hits;
    state.counters["bullets"] = bulletCount;
    state.counters["targets"] = targetCount;
    state.counters["overlaps_per_frame"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void measure(benchmark::State& state, int targetCount) {
    World world(targetCount);
    for (auto _ : state)
        world.frame();
    long hits = 0;
    for (OverlapTarget* target : world.targets)
        hits += target->hits;
    state.counters["bullets"] = static_cast<double>(world.bulletsInFlight());
    state.counters["targets"] = targetCount;
    state.counters["overlaps_per_frame"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void BM_BulletsInFlight(benchmark::State& state) {
    measure(state, 0);
}
void BM_BulletsAgainst150Cats(benchmark::State& state) {
    measure(state, 150);
}

} // namespace

BENCHMARK(BM_BulletsInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletsAgainst150Cats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitScan)
    ->ArgsProduct({{50, 100, 200, 400}, {50, 150, 400}})
    ->ArgNames({"bullets", "targets"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
