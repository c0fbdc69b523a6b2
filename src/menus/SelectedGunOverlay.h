#pragma once

#include "framework/GameObject.h"

#include <array>

class GameSprite;

// The career weapon hanging on the gun shack's wall; while the shack drops in, the gun follows
// the shack's frames into place.
class SelectedGunOverlay final : public GameObject {
public:
    // Where the middle of each of Tom's weapons hangs, from the overlay's position, by weapon id.
    static const std::array<engine::Vec2, 9> relativePosition;
    // The gun's extra offset while the shack shows frame i; out of sight until frame 7.
    static const std::array<engine::Vec2, 12> weaponPositionAtFrame;

    static SelectedGunOverlay* create();
    ~SelectedGunOverlay() override;
    void postConstruct() override;
    void update(float dt) override;

    // The shack's animated sprite; held until the gun has settled.
    void setEntranceTransitionSprite(GameSprite* sprite);
    engine::Vec2 getRestPosition() const { return restPosition; }

private:
    void stopFollowing();

    engine::Vec2 restPosition;
    GameSprite* followed = nullptr;
};
