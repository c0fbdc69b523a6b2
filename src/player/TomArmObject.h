#pragma once

#include "framework/GameObject.h"

// The weapon arm a character holds as a child: it aims at the finger, fires by its weapon's
// rules and spends the clip. Every weapon, Tom's and the allies', has its own subclass.
class TomArmObject : public GameObject {
public:
    // The weapon record this arm fires.
    virtual int getWeaponId() = 0;
    // Greys the arm while its character reloads or cools down.
    virtual void setEnabled(bool e) = 0;
    // Drops the arms this one drives besides itself, before it leaves its character.
    virtual void removeOtherArms() {}
};
