#pragma once

#include "framework/GameObject.h"

class WeaponMenu;

// One gun on the shack's rack: a tap selects it, a drag of the rack does not. A locked gun shows
// as a black silhouette; the selected one wears its outline.
class WeaponButton final : public GameObject {
public:
    static WeaponButton* create();
    void postConstruct() override;
    void update(float dt) override;

    void setWeaponId(int id);
    int getWeaponId() const { return weaponId; }
    void setWeaponMenu(WeaponMenu* menu) { owner = menu; }

    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onTouchMove(engine::Touch* touch, engine::Event* event) override;
    bool onTouchRelease(engine::Touch* touch, engine::Event* event) override;

private:
    int weaponId = 0;
    WeaponMenu* owner = nullptr; // the menu holding the rack; not owned
    bool touchActive = false;
    float touchStartX = 0;
    GameSprite* outline = nullptr; // child
};
