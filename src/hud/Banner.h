#pragma once

#include <string>

class GameObject;

// What every banner shares: where it sits and how it leaves.
class Banner {
public:
    Banner() = delete;

    // The sheet all banner art comes from.
    static constexpr const char* sheet = "sprite_ingame";
    static constexpr int frameCount = 2;

    // Centres the banner across the screen and on the play area's middle height, as seen from
    // the node it was added to; call again whenever its art changes size.
    static void place(GameObject* banner);
    // Shows one of the two-frame banner faces of the in-game sheet.
    static void show(GameObject* banner, const std::string& face);
    // Stops the sprite reporting to its owner, then leaves the parent (which releases it).
    static void dismiss(GameObject* banner);
};
