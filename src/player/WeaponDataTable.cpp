/*
 * Builds the constant weapon catalogue, one row per weapon id. Each row hands weapon() two
 * positional lists, one of numbers and one of art, and gets back a WeaponData with its sprite
 * descriptors made and its firing bits split into four bools. A row's position is its id:
 * GameState's weapon slots, the save keys built from them and the achievements that give a weapon
 * all use that number, so rows can't be reordered alone. The table is filled during static
 * initialisation, so no other file's static initialiser should read it.
 */
#include "player/WeaponData.h"

namespace {

// How a weapon fires; a row may combine several.
constexpr int ON_TOUCH_START = 1;
// Each value is a single bit, so a row can join them with | and weapon() can test each on its own.
// Another way to fire would need the next free bit, 16.
constexpr int ON_RELEASE = 2;
constexpr int WHILE_HELD = 4;
constexpr int AT_ANIMATION_END = 8;

// Sheets for the arms only; weapon() itself names the sheets of the bullets, ammo icons and shop
// art.
constexpr const char* tomSheet = "sprite_tom";
constexpr const char* heavySheet = "sprite_support_heavy";
constexpr const char* lightSheet = "sprite_support_light";

// Rows fill this by position, so the member order is part of the table. Swapping two int members
// here would still compile and quietly exchange, say, price and ammoPrice in every row.
struct Numbers {
    // Rows 5, 7 and 8 have price 0, and an achievement marks each of them unlocked and bought; row
    // 0 is owned from a fresh game on.
    int price;
    int ammoPrice;
    // GameState starts each weapon slot with this many rounds and takes it as the highest clip a
    // save may hold. If a clip of 30 were cut to 20, a saved 25 would be out of range and the
    // weapon would keep the fresh 20. -1 means endless.
    int bulletsPerClip;
    int maxReserve;
    int bulletStrength;
    int bulletSpeed;
    float delayBetweenShots;
    float reloadTime;
    // The firing bits joined: the cane's ON_TOUCH_START | AT_ANIMATION_END is 1 + 8 = 9.
    int firing;
};

// Also filled by position. Neighbouring strings can be swapped without a compile error and would
// then name the wrong frames.
struct Art {
    const char* armSheet;
    const char* armBase;
    int armFrames;
    const char* bulletBase;
    int bulletFrames;
    const char* ammoIcon;
    const char* shopIcon;
    const char* shopOutline;
    const char* fireSound;
    engine::Vec2 armOrigin;
    engine::Vec2 muzzleOffset;
    int armPosition;
};

// Members are assigned by name, so WeaponData may order its fields freely while the rows keep to
// the order of Numbers and Art.
WeaponData weapon(const Numbers& n, const Art& a, int spareArmFrames = 0) {
    WeaponData w;
    w.price = n.price;
    w.shopIcon = {"menu_weaponSelect_weapons", a.shopIcon, 1};
    // The outline is fixed at 2 frames and the icon at 1, so shop art for another row must have
    // those counts.
    w.shopSelectedOutline = {"menu_weaponSelect_weapons", a.shopOutline, 2};
    w.armSprite = {a.armSheet, a.armBase, a.armFrames};
    // 0 means the same count as the arm: row 0 gets 2 and 2. Row 15 passes 2 while its arm has 1,
    // so only there do the spares differ.
    SpriteData spare{a.armSheet, a.armBase, spareArmFrames > 0 ? spareArmFrames : a.armFrames};
    w.spareArmSprite1 = spare;
    w.spareArmSprite2 = spare;
    w.spareArmSprite3 = spare;
    w.bulletSprite = {"sprite_bullets", a.bulletBase, a.bulletFrames};
    w.ammoIcon = {"sprite_ingame", a.ammoIcon, 2};
    w.armOrigin = a.armOrigin;
    w.muzzleOffset = a.muzzleOffset;
    w.fireSound = a.fireSound;
    w.armPosition = a.armPosition;
    w.bulletStrength = n.bulletStrength;
    w.reloadTime = n.reloadTime;
    w.bulletsPerClip = n.bulletsPerClip;
    w.maxReserve = n.maxReserve;
    w.ammoPrice = n.ammoPrice;
    w.bulletSpeed = n.bulletSpeed;
    w.delayBetweenShots = n.delayBetweenShots;
    // With firing 9 the four tests give 9 & 1 = 1, 9 & 2 = 0, 9 & 4 = 0 and 9 & 8 = 8, so the
    // weapon fires on touch start and at the animation's end.
    w.fireOnTouchStart = (n.firing & ON_TOUCH_START) != 0;
    w.fireOnTouchRelease = (n.firing & ON_RELEASE) != 0;
    w.fireWhileHeld = (n.firing & WHILE_HELD) != 0;
    w.fireAtAnimationEnd = (n.firing & AT_ANIMATION_END) != 0;
    return w;
}

} // namespace

// clang-format off
const std::array<WeaponData, WeaponData::weaponCount> WeaponData::weaponData = {
    // 0 Pistol
    weapon({0, 0, 7, -1, 100, 6, 0.0f, 0.5f, ON_TOUCH_START},
           {tomSheet, "pistol", 2, "basic", 1, "ammoPistol", "pistolBig", "pistolSelectedOutline",
            "gun_pistol_fire.m4a", {15, 27}, {23, 4}, 0}),
    // 1 Dual Uzi (left hand)
    weapon({500, 50, 30, 300, 50, 4, 0.05f, 1.0f, WHILE_HELD},
           {tomSheet, "uziLeftArm", 2, "basic", 1, "ammoMachineGun", "uziBig", "uziSelectedOutline",
            "gun_uzi_fire.m4a", {2, 5}, {20, 3}, 0}),
    // 2 Shotgun
    weapon({1000, 50, 2, 50, 100, 8, 0.0f, 1.0f, ON_TOUCH_START},
           {tomSheet, "shotgun", 4, "bulletShotgun", 1, "ammoShotgun", "shotgunBig",
            "shotgunSelectedOutline", "gun_doubleShotgun_fire.m4a", {0, 24}, {35, 4}, 0}),
    // 3 Assault Rifle
    weapon({1500, 50, 30, 230, 75, 6, 0.1f, 1.0f, WHILE_HELD},
           {tomSheet, "assaultRifle", 2, "basic", 1, "ammoMachineGun", "assaultRifleBig",
            "assaultRifleSelectedOutline", "gun_m4_fire.m4a", {6, 25}, {32, 2}, 1}),
    // 4 SPAZ
    weapon({3000, 50, 6, 75, 100, 4, 0.0f, 1.0f, ON_TOUCH_START},
           {tomSheet, "spaz", 2, "bulletShotgun", 1, "ammoShotgun", "spazBig",
            "spazSelectedOutline", "gun_combatShotgun_fire.m4a", {2, 25}, {17, -5}, 1}),
    // 5 Sniper Rifle
    weapon({0, 50, 10, 50, 500, 16, 0.5f, 1.0f, ON_RELEASE},
           {tomSheet, "sniper", 1, "bulletSniper", 1, "ammoSniper", "sniperBig",
            "sniperSelectedOutline", "gun_sniper_fire.m4a", {3, 25}, {54, 1}, 1}),
    // 6 Laser Rifle
    weapon({7000, 0, -1, -1, 20, 12, 0.0f, 1.0f, ON_RELEASE},
           {tomSheet, "laserRifle", 2, "basic", 1, "ammoPistol", "laserRifleBig",
            "laserRifleSelectedOutline", "gun_laserRifle_fire.m4a", {2, 25}, {37, 2}, 1}),
    // 7 Christmas Cane
    weapon({0, 50, 7, -1, 1500, 8, 0.5f, 1.0f, ON_TOUCH_START | AT_ANIMATION_END},
           {tomSheet, "christmasCane", 8, "laserRifleBulletBig", 1, "ammoGrenade",
            "christmasCaneBig", "christmasCaneSelectedOutline", "gun_christmasCane_fire.m4a",
            {6, 25}, {38, 2}, 1}),
    // 8 Grenade Launcher (shares the cane's fire sound)
    weapon({0, 50, 7, -1, 1500, 8, 0.25f, 1.0f, WHILE_HELD | AT_ANIMATION_END},
           {tomSheet, "grenadeLauncher", 2, "bulletGrenade", 1, "ammoGrenade",
            "grenadeLauncherBig", "grenadeLauncherOutline", "gun_christmasCane_fire.m4a",
            {6, 13}, {27, -9}, 1}),
    // 9 SniperPlayable
    weapon({1000, 50, 7, -1, 1700, 16, 0.5f, 0.5f, ON_RELEASE},
           {heavySheet, "sniperArms", 1, "bulletSniper", 1, "ammoSniper", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {7, 34}, {47, 0}, 1}),
    // 10 SoldierPlayable
    weapon({1000, 50, 7, -1, 20, 4, 0.6f, 1.0f, ON_TOUCH_START},
           {heavySheet, "soldierArms", 9, "basic", 1, "ammoRocket", "uzi", "uziSelectedOutline",
            "gun_soldier_fire.m4a", {89, 28}, {27, 9}, 1}),
    // 11 JenPlayable
    weapon({1000, 50, 7, -1, 100, 4, 0.2f, 1.0f, WHILE_HELD},
           {lightSheet, "jenArms", 2, "basicAlly", 1, "ammoPistol", "uzi", "uziSelectedOutline",
            "gun_uzi_fire.m4a", {12, 26}, {15, 6}, 1}),
    // 12 RenegadePlayable
    weapon({1000, 50, 7, -1, 100, 4, 0.2f, 1.0f, ON_TOUCH_START},
           {lightSheet, "renegadeArms", 2, "bulletShotgunAlly", 1, "ammoShotgun", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {5, 27}, {25, -8}, 1}),
    // 13 GrushaPlayable
    weapon({1000, 43, 32, -1, 50, 4, 0.05f, 1.0f, WHILE_HELD},
           {heavySheet, "grushaArms", 1, "basicAlly", 1, "ammoMachineGun", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {0, 14}, {0, 0}, 1}),
    // 14 BoomBearPlayable
    weapon({1000, 50, 7, -1, 100, 8, 0.2f, 0.5f, ON_TOUCH_START},
           {heavySheet, "boomBearArms", 1, "bulletGrenade", 1, "ammoGrenade", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {34, 45}, {40, -30}, 1}),
    // 15 LumberjackPlayable (its spare arm descriptors have 2 frames)
    weapon({1000, 50, 7, -1, 1700, 8, 0.2f, 0.5f, ON_TOUCH_START},
           {heavySheet, "lumberjackArms", 1, "bulletCannonball", 1, "ammoCannonball", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {6, 24}, {45, -18}, 1},
           2),
    // 16 HugbotPlayable
    weapon({1000, 50, 7, -1, 300, 12, 0.2f, 1.0f, WHILE_HELD},
           {lightSheet, "hugbotArms", 1, "bulletBlue", 1, "ammoGrenade", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {2, 0}, {15, 4}, 1}),
    // 17 PsychicPlayable
    weapon({1000, 50, -1, -1, 300, 12, 0.0f, 1.0f, ON_RELEASE},
           {lightSheet, "psychicArms", 8, "bulletPsychic", 8, "ammoPistol", "uzi",
            "uziSelectedOutline", "gun_psychic.m4a", {12, 26}, {15, -5}, 1}),
    // 18 MrsJohnsonPlayable
    weapon({1000, 50, -1, -1, 300, 12, 0.5f, 1.0f, ON_TOUCH_START},
           {lightSheet, "mrsJohnsonArms", 8, "bulletCleaver", 1, "ammoPistol", "uzi",
            "uziSelectedOutline", "gun_uzi_fire.m4a", {12, 26}, {15, -5}, 1}),
    // 19 Dual Uzi right hand
    weapon({1000, 50, 7, -1, 40, 4, 0.2f, 1.0f, WHILE_HELD},
           {tomSheet, "uziRightArm", 2, "basic", 1, "ammoMachineGun", "uzi", "uziSelectedOutline",
            "gun_uzi_fire.m4a", {4, 8}, {19, 2}, 0}),
};
// clang-format on
