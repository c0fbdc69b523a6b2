#pragma once

#include "framework/GameObject.h"

#include "engine/Geometry.h"

#include <functional>

namespace engine {
class ProgressTimer;
class Sprite;
} // namespace engine

// The small radial countdown over a character who reloads or cools down. While started it
// counts its time down and sweeps the pie with the share that is left; when the time is up it
// calls back once and removes itself. Callers: create, setTime, setCallback, add it to the
// character, postConstruct, place it by getSize(), start.
class CooldownBar : public GameObject {
public:
    static CooldownBar* create() { return engine::createAutoreleased<CooldownBar>(); }

    // Builds the backing disc and the pie over it.
    void postConstruct() override;
    void update(float dt) override;

    // Sets both the total and the remaining time.
    void setTime(float seconds);
    void setCallback(std::function<void()> fn);
    // Nothing counts until the bar is started; pause keeps the remaining time.
    void start();
    void pause();
    void reset();
    // The size of the pie; zero before postConstruct.
    engine::Size getSize() const;

    float getTotalTime() const { return totalTime; }
    float getRemainingTime() const { return remainingTime; }

private:
    static void nullCallback() {}
    // Takes the bar off its character without calling back.
    void finish();

    engine::Sprite* background = nullptr;
    engine::ProgressTimer* progress = nullptr;
    float totalTime = 0;
    float remainingTime = 0;
    std::function<void()> callback = nullCallback;
};
