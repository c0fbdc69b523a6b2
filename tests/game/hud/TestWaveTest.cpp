#include "HudFixture.h"

#include "hud/ClipDisplay.h"
#include "hud/NextLevelArrow.h"
#include "hud/WaveStartNotification.h"
#include "waves/zone1/wave1/Zone1Wave1BackgroundSectionData.h"
#include "world/BackgroundSection.h"
#include "world/ListBackgroundController.h"

#include "engine/Label.h"

#include <algorithm>

namespace {

// A street of three pieces, the last of which ends the wave.
class ShortStreet final : public ListBackgroundController {
public:
    static ShortStreet* create() { return engine::createAutoreleased<ShortStreet>(); }
    ShortStreet() {
        using D = Zone1Wave1BackgroundSectionData;
        setList({&D::detachedHouseA, &D::detachedHouseB, &D::parkGate});
    }
};

// A career wave as its scene lays it out: the HUD over the play area, the street scrolling in the
// area, the start banner on top.
class TestWaveTest : public HudTest {
protected:
    void start() {
        driver.runTestLevel([&](TestLevel& level) {
            bar = addHealthBar(level);
            level.getGameArea()->addChild(street = ShortStreet::create(), 1000);
            GameObject* banner = WaveStartNotification::create();
            level.addChild(banner, 6000);
            banner->postConstruct();
            street->postConstruct();
            GameState::getInstance()->scrollSpeed = 1.0f;
        });
    }
    int loadedIcons() const {
        const std::vector<GameSprite*>& icons = bar->getClipDisplay()->getShotIcons();
        return static_cast<int>(std::count_if(
            icons.begin(), icons.end(), [](GameSprite* i) { return i->getFrameIndex() == 0; }));
    }
    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            driver.step();
        return done();
    }

    HealthBar* bar = nullptr;
    ShortStreet* street = nullptr;
};

TEST_F(TestWaveTest, FromTheStartBannerToTheEndOfTheStreet) {
    arm(4, 6, 12);
    state->weaponAmmoInClip[0] = 7;
    start();
    float hidden = -bar->getGameSprite()->getBoundingBox().size.width;

    // The street already moves under the banner; the HUD waits for "go".
    BackgroundSection* piece = driver.find<BackgroundSection>();
    ASSERT_NE(piece, nullptr);
    float pieceX = piece->getPositionX();
    driver.stepSeconds(1.9f);
    EXPECT_LT(piece->getPositionX(), pieceX);
    EXPECT_FALSE(state->waveInProgress);
    EXPECT_FLOAT_EQ(bar->getPositionX(), hidden);
    ASSERT_TRUE(stepUntil([&] { return state->waveInProgress; }, 30));
    EXPECT_EQ(dialogue().back(), "announcer_go.m4a");
    ASSERT_TRUE(stepUntil([&] { return bar->getPositionX() == 0; }, 60));

    // A hit: the fill lands on the new width in the next frame.
    state->playerHealth -= 40;
    driver.step();
    EXPECT_FLOAT_EQ(bar->getShownFillWidth(), 0.6f * 129.0f);
    EXPECT_FLOAT_EQ(bar->getFill()->getScaleX(), 0.6f * 129.0f);

    // Three shots fired of six; the pistol drawn and put away again.
    state->weaponAmmoInClip[4] = 3;
    driver.step();
    EXPECT_EQ(bar->getClipDisplay()->getIconCount(), 6);
    EXPECT_EQ(loadedIcons(), 3);
    EXPECT_EQ(bar->getAmmoLabel()->getString(), "12");
    state->equippedWeaponId = 0;
    driver.step();
    EXPECT_EQ(bar->getClipDisplay()->getIconCount(), 7);
    EXPECT_EQ(loadedIcons(), 7);
    EXPECT_EQ(bar->getAmmoLabel()->getTextColor().r, 200);
    state->equippedWeaponId = 4;
    driver.step();
    EXPECT_EQ(loadedIcons(), 3);

    // The clip runs dry: the playable's step asks for the banner every frame; it shows once.
    driver.clearSounds();
    state->weaponAmmoInClip[4] = 0;
    for (int i = 0; i < 10; ++i) {
        ReloadNotification::display();
        driver.step();
    }
    EXPECT_EQ(loadedIcons(), 0);
    EXPECT_EQ(driver.findAll<ReloadNotification>().size(), 1u);
    EXPECT_EQ(dialogue(), std::vector<std::string>{"announcer_reload1.m4a"});
    // The reload takes the whole reserve; then that clip is spent as well.
    state->weaponAmmoInClip[4] = 6;
    state->weaponAmmoRemaining[4] = 6;
    driver.step(2);
    EXPECT_TRUE(driver.findAll<ReloadNotification>().empty());
    state->weaponAmmoInClip[4] = 0;
    state->weaponAmmoRemaining[4] = 0;
    ReloadNotification::display();
    driver.step();
    ReloadNotification* banner = driver.find<ReloadNotification>();
    ASSERT_NE(banner, nullptr);
    GameSprite* art = banner->getGameSprite();
    EXPECT_TRUE(shows(art, "outOfAmmoNotification" + std::to_string(art->getFrameIndex() + 1)));
    EXPECT_EQ(dialogue().size(), 1u) << "out of ammo is not spoken";

    // The last piece carries the exit arrow near its right end; reaching that end ends the wave.
    ASSERT_TRUE(stepUntil([&] { return NextLevelArrow::getCurrentInstance() != nullptr; }, 3000));
    NextLevelArrow* arrow = NextLevelArrow::getCurrentInstance();
    auto* lastPiece = dynamic_cast<BackgroundSection*>(arrow->getParent());
    ASSERT_NE(lastPiece, nullptr);
    EXPECT_TRUE(lastPiece->getIsLast());
    EXPECT_EQ(lastPiece, street->getLastSection());
    EXPECT_EQ(arrow->getLocalZOrder(), 6000);
    EXPECT_TRUE(state->waveInProgress);
    ASSERT_TRUE(stepUntil([&] { return !state->waveInProgress; }, 3000));
    // The wave-clear tally takes the arrow away as it comes up.
    EXPECT_EQ(NextLevelArrow::getCurrentInstance(), nullptr);
    EXPECT_FLOAT_EQ(state->scrollSpeed, 0);
    driver.step();
    EXPECT_FLOAT_EQ(bar->getPositionX(), -3);
    ASSERT_TRUE(stepUntil([&] { return bar->getPositionX() == hidden; }, 60));
}

} // namespace
