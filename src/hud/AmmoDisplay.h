#pragma once

#include "framework/GameObject.h"

namespace engine {
class Label;
}

// The shop's ammunition panel: reserve and capacity of one weapon, right-aligned in the panel
// that hangs down and to the left of the object's position.
class AmmoDisplay : public GameObject {
public:
    static AmmoDisplay* create();
    void postConstruct() override;
    void postConstruct(const char* sheet, const char* frame);
    void update(float dt) override;

    void setWeaponId(int id) { weaponId = id; }
    int getWeaponId() const { return weaponId; }
    engine::Label* getAmmoLabel() const { return ammoLabel; }

private:
    int weaponId = 0;
    engine::Label* ammoLabel = nullptr;
};
