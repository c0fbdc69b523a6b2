/*
 * Checks the ammunition and wallet panels on a bare level: which way the art hangs from its
 * position, how the label is laid out, and the text made from the game state. Each test builds one
 * panel through the shared helper and then changes the state or the weapon id. A frame is stepped
 * before the text is read, so what counts is what the panel shows in the next frame.
 */
#include "HudFixture.h"

#include "hud/AmmoDisplay.h"
#include "hud/WalletDisplay.h"

#include "engine/Label.h"

namespace {

class ShopPanelsTest : public HudTest {
protected:
    // The panel has its position and its parent before postConstruct() runs. No frame is stepped
    // here, so callers do that before they read any text.
    template <typename T> T* place(float x, float y) {
        T* panel = nullptr;
        driver.runTestLevel([&](TestLevel& level) {
            panel = T::create();
            panel->setPosition(x, y);
            level.addChild(panel);
            panel->postConstruct();
        });
        return panel;
    }
};

TEST_F(ShopPanelsTest, AmmoPanelShowsReserveOverCapacityOfABoughtWeapon) {
    AmmoDisplay* panel = place<AmmoDisplay>(300, 170);
    engine::Label* label = panel->getAmmoLabel();
    engine::Rect art = panel->getGameSprite()->getBoundingBox();
    ASSERT_GT(art.size.width, 0);
    EXPECT_FLOAT_EQ(art.getMaxX(), 0) << "the panel hangs left of its position";
    EXPECT_FLOAT_EQ(art.getMaxY(), 0) << "and down from it";
    EXPECT_EQ(label->getFontFile(), "font_taile.ttf");
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_EQ(label->getPosition(), engine::Vec2(-2, 0));
    // The double cast drops the fraction, as the line width is a whole number of points: art 61.5
    // wide would give 61.
    EXPECT_FLOAT_EQ(label->getMaxLineWidth(), static_cast<float>(static_cast<int>(art.size.width)));

    struct Case {
        int weapon;
        bool bought;
        int remaining;
        const char* text;
    };
    // The second number is the weapon's capacity, 300 for weapon 1 and 50 for weapon 2. An empty
    // reserve is still printed, as "0 / 50"; the text is blank only for an unbought weapon, an
    // unlimited reserve or an id without a slot.
    const Case cases[] = {
        {1, true, 120, "120 / 300"}, {1, false, 120, ""}, // not bought yet
        {0, true, -1, ""},                                // the pistol's reserve is unlimited
        {2, true, 0, "0 / 50"},      {19, true, 5, ""}, // a hand the state keeps no ammunition for
    };
    for (const Case& c : cases) {
        // Keeps the row for weapon 19 from writing past the state's arrays. The panel is still
        // given that id.
        if (c.weapon < GameState::weaponSlots) {
            state->weaponBought[c.weapon] = c.bought;
            state->weaponAmmoRemaining[c.weapon] = c.remaining;
        }
        panel->setWeaponId(c.weapon);
        driver.step();
        EXPECT_EQ(label->getString(), c.text) << c.weapon;
    }
}

TEST_F(ShopPanelsTest, WalletShowsThePoundSignAndThePlainAmount) {
    state->money = 1234;
    WalletDisplay* panel = place<WalletDisplay>(10, 170);
    engine::Label* label = panel->getMoneyLabel();
    engine::Rect art = panel->getGameSprite()->getBoundingBox();
    ASSERT_GT(art.size.width, 0);
    EXPECT_FLOAT_EQ(art.getMinX(), 0) << "the panel hangs right of its position";
    EXPECT_FLOAT_EQ(art.getMaxY(), 0);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(label->getPosition(), engine::Vec2(2, 0));
    driver.step();
    // The pound sign is written as its two UTF-8 bytes. The literal is split after it because a
    // hex escape swallows the hex digits that follow, and would take in 1234 as well.
    EXPECT_EQ(label->getString(), "\xC2\xA3"
                                  "1234");
    state->money = 0;
    state->paused = true;
    driver.step();
    EXPECT_EQ(label->getString(), "\xC2\xA3"
                                  "0");
}

} // namespace
