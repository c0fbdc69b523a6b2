#pragma once

#include "framework/GameArea.h"
#include "framework/SpriteData.h"

#include <functional>
#include <string>

class GameObject;

// What every banner shares: where it sits, how a timed one opens and how it leaves.
class Banner {
public:
    Banner() = delete;

    // The sheet all banner art comes from.
    static constexpr const char* sheet = "sprite_ingame";
    static constexpr int frameCount = 2;
    // Above everything else in the play area.
    static constexpr int areaZOrder = 6000;

    // Centres the banner across the screen and on the play area's middle height, as seen from
    // the node it was added to; call again whenever its art changes size.
    static void place(GameObject* banner);
    // Shows one of the two-frame banner faces of the in-game sheet.
    static void show(GameObject* banner, const std::string& face);
    // Shows `art`, places the banner, speaks `line` and runs `leave` once `displayTime` seconds
    // of real time have passed, paused world or not.
    static void open(GameObject* banner, const SpriteData& art, const std::string& line,
                     float displayTime, std::function<void(float)> leave);
    // Stops the sprite reporting to its owner, then leaves the parent (which releases it).
    static void dismiss(GameObject* banner);

    // Puts a banner of kind T up in the current game area, unless `displayed` says one is up
    // already; sets `displayed` and returns the new banner, or nullptr if none was put up.
    template <typename T> static T* displayOnce(bool& displayed) {
        if (displayed) return nullptr;
        GameArea* area = GameArea::getCurrentGameArea();
        if (area == nullptr) return nullptr;
        T* banner = T::create();
        if (banner == nullptr) return nullptr;
        area->addChild(banner, areaZOrder);
        banner->postConstruct();
        displayed = true;
        return banner;
    }
};
