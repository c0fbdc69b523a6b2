/*
 * Compares the weapon catalogue in WeaponData::weaponData with a table of literal values typed in
 * here. A row's place in rows is the weapon id, so the loop reads both tables with one index and a
 * row moved in either breaks the match. Plain numbers and flags are compared directly, while the
 * sprite fields go through expectSprite, which checks sheet, base name and frame count together. A
 * deliberate change to a weapon therefore needs the same change in its row here. Traces carry the
 * weapon id and the sprite field into a failure message.
 */
#include "player/WeaponData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the catalogue as the gun shack and the arms expect it, both tables side by side.
struct Row {
    // In this table bulletsPerClip and maxReserve hold either a positive amount or -1, which marks
    // ammunition that does not run out; the pistol has a clip of 7 and an endless reserve, the
    // laserRifle row has -1 for both.
    int price, ammoPrice, bulletsPerClip, maxReserve, bulletStrength, bulletSpeed;
    float delayBetweenShots, reloadTime;
    // Exactly one of the first three flags is Y in every row. The fourth is separate and comes on
    // top: christmasCane has onStart with atAnimationEnd, grenadeLauncher has whileHeld with
    // atAnimationEnd.
    bool onStart, onRelease, whileHeld, atAnimationEnd;
    // One sheet and one base name serve the arm and its three spare arms, so they are given once
    // per row.
    const char* armSheet;
    const char* armBase;
    int armFrames;
    const char* bulletBase;
    int bulletFrames;
    const char* ammoIcon;
    const char* shopIcon;
    const char* shopOutline;
    const char* fireSound;
    float originX, originY, muzzleX, muzzleY;
    int armPosition;
    // Kept apart from armFrames because the two can differ: the lumberjackArms row has 1 frame for
    // the arm and 2 for each spare arm, while the other rows have equal counts.
    int spareFrames;
};

constexpr bool Y = true;
constexpr bool N = false;
const char* const tom = "sprite_tom";
const char* const heavy = "sprite_support_heavy";
const char* const light = "sprite_support_light";

// clang-format off
const Row rows[WeaponData::weaponCount] = {
    {0, 0, 7, -1, 100, 6, 0, 0.5f, Y, N, N, N, tom, "pistol", 2, "basic", 1, "ammoPistol",
     "pistolBig", "pistolSelectedOutline", "gun_pistol_fire.m4a", 15, 27, 23, 4, 0, 2},
    {500, 50, 30, 300, 50, 4, 0.05f, 1, N, N, Y, N, tom, "uziLeftArm", 2, "basic", 1,
     "ammoMachineGun", "uziBig", "uziSelectedOutline", "gun_uzi_fire.m4a", 2, 5, 20, 3, 0, 2},
    {1000, 50, 2, 50, 100, 8, 0, 1, Y, N, N, N, tom, "shotgun", 4, "bulletShotgun", 1,
     "ammoShotgun", "shotgunBig", "shotgunSelectedOutline", "gun_doubleShotgun_fire.m4a",
     0, 24, 35, 4, 0, 4},
    {1500, 50, 30, 230, 75, 6, 0.1f, 1, N, N, Y, N, tom, "assaultRifle", 2, "basic", 1,
     "ammoMachineGun", "assaultRifleBig", "assaultRifleSelectedOutline", "gun_m4_fire.m4a",
     6, 25, 32, 2, 1, 2},
    {3000, 50, 6, 75, 100, 4, 0, 1, Y, N, N, N, tom, "spaz", 2, "bulletShotgun", 1,
     "ammoShotgun", "spazBig", "spazSelectedOutline", "gun_combatShotgun_fire.m4a",
     2, 25, 17, -5, 1, 2},
    {0, 50, 10, 50, 500, 16, 0.5f, 1, N, Y, N, N, tom, "sniper", 1, "bulletSniper", 1,
     "ammoSniper", "sniperBig", "sniperSelectedOutline", "gun_sniper_fire.m4a",
     3, 25, 54, 1, 1, 1},
    {7000, 0, -1, -1, 20, 12, 0, 1, N, Y, N, N, tom, "laserRifle", 2, "basic", 1, "ammoPistol",
     "laserRifleBig", "laserRifleSelectedOutline", "gun_laserRifle_fire.m4a", 2, 25, 37, 2, 1, 2},
    {0, 50, 7, -1, 1500, 8, 0.5f, 1, Y, N, N, Y, tom, "christmasCane", 8, "laserRifleBulletBig", 1,
     "ammoGrenade", "christmasCaneBig", "christmasCaneSelectedOutline",
     "gun_christmasCane_fire.m4a", 6, 25, 38, 2, 1, 8},
    {0, 50, 7, -1, 1500, 8, 0.25f, 1, N, N, Y, Y, tom, "grenadeLauncher", 2, "bulletGrenade", 1,
     "ammoGrenade", "grenadeLauncherBig", "grenadeLauncherOutline", "gun_christmasCane_fire.m4a",
     6, 13, 27, -9, 1, 2},
    {1000, 50, 7, -1, 1700, 16, 0.5f, 0.5f, N, Y, N, N, heavy, "sniperArms", 1, "bulletSniper", 1,
     "ammoSniper", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 7, 34, 47, 0, 1, 1},
    {1000, 50, 7, -1, 20, 4, 0.6f, 1, Y, N, N, N, heavy, "soldierArms", 9, "basic", 1,
     "ammoRocket", "uzi", "uziSelectedOutline", "gun_soldier_fire.m4a", 89, 28, 27, 9, 1, 9},
    {1000, 50, 7, -1, 100, 4, 0.2f, 1, N, N, Y, N, light, "jenArms", 2, "basicAlly", 1,
     "ammoPistol", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 12, 26, 15, 6, 1, 2},
    {1000, 50, 7, -1, 100, 4, 0.2f, 1, Y, N, N, N, light, "renegadeArms", 2, "bulletShotgunAlly", 1,
     "ammoShotgun", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 5, 27, 25, -8, 1, 2},
    {1000, 43, 32, -1, 50, 4, 0.05f, 1, N, N, Y, N, heavy, "grushaArms", 1, "basicAlly", 1,
     "ammoMachineGun", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 0, 14, 0, 0, 1, 1},
    {1000, 50, 7, -1, 100, 8, 0.2f, 0.5f, Y, N, N, N, heavy, "boomBearArms", 1, "bulletGrenade", 1,
     "ammoGrenade", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 34, 45, 40, -30, 1, 1},
    {1000, 50, 7, -1, 1700, 8, 0.2f, 0.5f, Y, N, N, N, heavy, "lumberjackArms", 1,
     "bulletCannonball", 1, "ammoCannonball", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a",
     6, 24, 45, -18, 1, 2},
    {1000, 50, 7, -1, 300, 12, 0.2f, 1, N, N, Y, N, light, "hugbotArms", 1, "bulletBlue", 1,
     "ammoGrenade", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 2, 0, 15, 4, 1, 1},
    {1000, 50, -1, -1, 300, 12, 0, 1, N, Y, N, N, light, "psychicArms", 8, "bulletPsychic", 8,
     "ammoPistol", "uzi", "uziSelectedOutline", "gun_psychic.m4a", 12, 26, 15, -5, 1, 8},
    {1000, 50, -1, -1, 300, 12, 0.5f, 1, Y, N, N, N, light, "mrsJohnsonArms", 8, "bulletCleaver", 1,
     "ammoPistol", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 12, 26, 15, -5, 1, 8},
    {1000, 50, 7, -1, 40, 4, 0.2f, 1, N, N, Y, N, tom, "uziRightArm", 2, "basic", 1,
     "ammoMachineGun", "uzi", "uziSelectedOutline", "gun_uzi_fire.m4a", 4, 8, 19, 2, 0, 2},
};
// clang-format on

void expectSprite(const SpriteData& actual, const std::string& sheet, const std::string& base,
                  int frames, const char* what) {
    // Nested inside the weapon id trace of the caller, so a failure names both, for example weapon
    // id 3 and armSprite.
    SCOPED_TRACE(what);
    // The expected texts arrive as std::string, which makes these comparisons go by characters and
    // not by pointer address.
    EXPECT_EQ(actual.sheet, sheet);
    EXPECT_EQ(actual.baseName, base);
    EXPECT_EQ(actual.frameCount, frames);
}

} // namespace

TEST(WeaponDataTest, EveryRowMatchesTheCatalogue) {
    // Fatal, because the loop below indexes weaponData by id and must not run on a table of
    // another size. The literal 20 also makes a change in the number of weapons show up here.
    ASSERT_EQ(WeaponData::weaponData.size(), 20u);
    for (int id = 0; id < WeaponData::weaponCount; ++id) {
        SCOPED_TRACE("weapon id " + std::to_string(id));
        const Row& r = rows[id];
        const WeaponData& w = WeaponData::weaponData[id];
        EXPECT_EQ(w.price, r.price);
        EXPECT_EQ(w.ammoPrice, r.ammoPrice);
        EXPECT_EQ(w.bulletsPerClip, r.bulletsPerClip);
        EXPECT_EQ(w.maxReserve, r.maxReserve);
        EXPECT_EQ(w.bulletStrength, r.bulletStrength);
        EXPECT_EQ(w.bulletSpeed, r.bulletSpeed);
        // Times are compared with the few units of rounding that EXPECT_FLOAT_EQ allows; the
        // integer fields above must match exactly.
        EXPECT_FLOAT_EQ(w.delayBetweenShots, r.delayBetweenShots);
        EXPECT_FLOAT_EQ(w.reloadTime, r.reloadTime);
        EXPECT_EQ(w.fireOnTouchStart, r.onStart);
        EXPECT_EQ(w.fireOnTouchRelease, r.onRelease);
        EXPECT_EQ(w.fireWhileHeld, r.whileHeld);
        EXPECT_EQ(w.fireAtAnimationEnd, r.atAnimationEnd);

        // The shop sheet and the frame counts, 1 for the icon and 2 for its outline, are the same
        // for every weapon, so they stand here and not in Row.
        expectSprite(w.shopIcon, "menu_weaponSelect_weapons", r.shopIcon, 1, "shopIcon");
        expectSprite(w.shopSelectedOutline, "menu_weaponSelect_weapons", r.shopOutline, 2,
                     "shopSelectedOutline");
        expectSprite(w.armSprite, r.armSheet, r.armBase, r.armFrames, "armSprite");
        // The spare arms differ from armSprite only in taking their frame count from spareFrames.
        expectSprite(w.spareArmSprite1, r.armSheet, r.armBase, r.spareFrames, "spareArmSprite1");
        expectSprite(w.spareArmSprite2, r.armSheet, r.armBase, r.spareFrames, "spareArmSprite2");
        expectSprite(w.spareArmSprite3, r.armSheet, r.armBase, r.spareFrames, "spareArmSprite3");
        expectSprite(w.bulletSprite, "sprite_bullets", r.bulletBase, r.bulletFrames,
                     "bulletSprite");
        expectSprite(w.ammoIcon, "sprite_ingame", r.ammoIcon, 2, "ammoIcon");

        // A null name ends the whole test at this weapon, so later ids go unchecked until it is
        // filled in. EXPECT_STREQ then compares the text, since both sides are C strings.
        ASSERT_NE(w.fireSound, nullptr);
        EXPECT_STREQ(w.fireSound, r.fireSound);
        EXPECT_EQ(w.armOrigin, engine::Vec2(r.originX, r.originY));
        EXPECT_EQ(w.muzzleOffset, engine::Vec2(r.muzzleX, r.muzzleY));
        EXPECT_EQ(w.armPosition, r.armPosition);
    }
}
