#pragma once

class TomArmObject;

// Builds Tom's arm for a weapon of the gun shack.
class WeaponArmFactory {
public:
    WeaponArmFactory() = delete;
    // A new arm, not yet set up; ids that are not Tom's weapons get the pistol.
    static TomArmObject* createFromWeaponId(int id);
};
