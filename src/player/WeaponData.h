#pragma once

#include "engine/Geometry.h"
#include "framework/SpriteData.h"

#include <array>

// Everything that fires, reloads, displays or sells one weapon. Ids 0..8 are Tom's weapons (the
// ones the gun shack sells), 9..18 the allies' weapons, 19 the right hand of the Dual Uzi.
struct WeaponData {
    int price = 0;
    SpriteData shopIcon;
    SpriteData shopSelectedOutline;
    // Its frames are also the fire animation.
    SpriteData armSprite;
    // Nothing reads these three; they repeat armSprite.
    SpriteData spareArmSprite1;
    SpriteData spareArmSprite2;
    SpriteData spareArmSprite3;
    SpriteData bulletSprite;
    // One round of the clip display.
    SpriteData ammoIcon;
    // Rotation pivot of the arm sprite.
    engine::Vec2 armOrigin;
    // Where projectiles leave, in arm coordinates; also the aim reference and the laser sight.
    engine::Vec2 muzzleOffset;
    // Played on each shot; null for a silent weapon.
    const char* fireSound = nullptr;
    // 0: drawn behind the body at arm offset 0; 1: in front at arm offset 1.
    int armPosition = 0;
    int bulletStrength = 0;
    float reloadTime = 0;
    // -1: an endless clip that never reloads.
    int bulletsPerClip = 0;
    // Reserve at first start and its cap; -1: unlimited.
    int maxReserve = 0;
    // One purchase adds maxReserve / 4 to the reserve, capped at maxReserve.
    int ammoPrice = 0;
    // Points per step.
    int bulletSpeed = 0;
    float delayBetweenShots = 0;
    bool fireOnTouchStart = false;
    bool fireOnTouchRelease = false;
    bool fireWhileHeld = false;
    // The projectile leaves when the fire animation ends, and the shot delay starts only then.
    bool fireAtAnimationEnd = false;

    static constexpr int weaponCount = 20;
    static const std::array<WeaponData, weaponCount> weaponData;
};
