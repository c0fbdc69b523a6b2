/*
 * Checks that the row of shot icons follows the equipped weapon and the rounds left in its clip.
 * Each test arms a weapon in the game state, then calls start, which builds a health bar in a
 * level and takes the clip display from it. Later changes are written to the state, and a driver
 * step lets the display pick them up. The icons are then judged by their number, place, art and
 * frame index.
 */
#include "HudFixture.h"

#include "hud/ClipDisplay.h"
#include "player/WeaponData.h"

#include "engine/Label.h"

#include <algorithm>

namespace {

class ClipDisplayTest : public HudTest {
protected:
    // Each call builds a new level and replaces both pointers, so icons fetched before it should
    // not be used after it.
    void start() {
        driver.runTestLevel([&](TestLevel& level) { bar = addHealthBar(level); });
        driver.step();
        clip = bar->getClipDisplay();
    }
    // Reads the icons from left to right: index 0 is a round still in the clip, index 1 a spent
    // one.
    std::vector<int> frames() const {
        std::vector<int> out;
        for (GameSprite* icon : clip->getShotIcons())
            out.push_back(icon->getFrameIndex());
        return out;
    }

    HealthBar* bar = nullptr;
    ClipDisplay* clip = nullptr;
};

TEST_F(ClipDisplayTest, OneIconPerShotSpacedByClipLength) {
    struct Case {
        int weapon;
        int icons;
        float gap;
        const char* art;
    };
    const Case cases[] = {
        {0, 7, 1, "ammoPistol"},       // pistol: short clip, one point apart
        {1, 30, 0, "ammoMachineGun"},  // uzi: long clip, edge to edge
        {2, 2, 1, "ammoShotgun"},      //
        {13, 32, 0, "ammoMachineGun"}, // an ally's 32-shot belt
        {6, 0, 0, nullptr},            // laser rifle: endless clip, no icons
    };
    for (const Case& c : cases) {
        arm(c.weapon, 0, 10);
        start();
        SCOPED_TRACE(c.weapon);
        ASSERT_EQ(clip->getIconCount(), c.icons);
        ASSERT_EQ(static_cast<int>(clip->getShotIcons().size()), c.icons);
        // The first icon stands at x 2, and each next one follows by the icon's width plus the
        // gap. Pistol icons of width w therefore stand at 2, 3 + w, 4 + 2w and so on.
        float x = 2;
        for (GameSprite* icon : clip->getShotIcons()) {
            EXPECT_EQ(icon->getParent(), clip);
            EXPECT_FLOAT_EQ(icon->getPositionX(), x);
            EXPECT_FLOAT_EQ(icon->getPositionY(), 0);
            EXPECT_EQ(icon->getFps(), 0) << "icons never animate";
            EXPECT_TRUE(shows(icon, std::string(c.art) + "2")) << "an empty clip: all spent";
            ASSERT_GT(icon->getCollisionBox().size.width, 0);
            x += icon->getCollisionBox().size.width + c.gap;
        }
    }
}

TEST_F(ClipDisplayTest, IconsEmptyFromTheRightAndRefillOnReload) {
    arm(0, 7, -1);
    start();
    EXPECT_EQ(frames(), std::vector<int>(7, 0));
    state->weaponAmmoInClip[0] = 3;
    driver.step();
    // With 3 rounds left of 7, icons 0 to 2 stay full and icons 3 to 6 are spent.
    EXPECT_EQ(frames(), (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
    EXPECT_TRUE(shows(clip->getShotIcons()[2], "ammoPistol1"));
    EXPECT_TRUE(shows(clip->getShotIcons()[3], "ammoPistol2"));
    state->weaponAmmoInClip[0] = 0;
    driver.step();
    EXPECT_EQ(frames(), std::vector<int>(7, 1));
    state->weaponAmmoInClip[0] = 7;
    driver.step();
    EXPECT_EQ(frames(), std::vector<int>(7, 0));
}

TEST_F(ClipDisplayTest, FollowsASwitchToThePistolAndBack) {
    arm(1, 12, 100);
    state->weaponAmmoInClip[0] = 5;
    start();
    EXPECT_EQ(clip->getDisplayedWeaponId(), 1);
    ASSERT_EQ(clip->getShotIcons().size(), 30u);
    GameSprite* oldIcon = clip->getShotIcons().front();
    // The switch takes this icon out of the display, so the test holds a reference to be able to
    // ask for its parent afterwards.
    oldIcon->retain();

    state->equippedWeaponId = 0;
    driver.step();
    EXPECT_EQ(clip->getDisplayedWeaponId(), 0);
    EXPECT_EQ(clip->getIconCount(), 7);
    EXPECT_EQ(frames(), (std::vector<int>{0, 0, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(shows(clip->getShotIcons().front(), "ammoPistol1"));
    EXPECT_EQ(oldIcon->getParent(), nullptr) << "the old icons leave the display";
    EXPECT_EQ(clip->getChildrenCount(), 1u + 7u) << "own sprite plus the pistol's icons";
    oldIcon->release();

    state->equippedWeaponId = 1;
    driver.step();
    EXPECT_EQ(clip->getIconCount(), 30);
    // frames returns a new vector on every call, so one copy is kept to give begin and end from
    // the same vector. The 12 full icons show that the first weapon's clip was untouched by the
    // switch.
    std::vector<int> shown = frames();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0), 12);
}

TEST_F(ClipDisplayTest, ResetBuildsTheSameIconsAgain) {
    arm(4, 6, 20);
    start();
    clip->resetAmmoDisplay();
    EXPECT_EQ(clip->getShotIcons().size(), 6u);
    // Still six icons, not twelve: the reset removes the old ones before building again. Clearing
    // then leaves only the display's own sprite.
    EXPECT_EQ(clip->getChildrenCount(), 1u + 6u);
    clip->clearAmmoDisplay();
    EXPECT_TRUE(clip->getShotIcons().empty());
    EXPECT_EQ(clip->getChildrenCount(), 1u);
}

} // namespace
