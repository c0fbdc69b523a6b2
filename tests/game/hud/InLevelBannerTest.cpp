/*
 * Checks the banners and the exit arrow that come up during a level: what brings them up, that
 * repeated requests give a single one, what takes them down, and that a new level does not inherit
 * them. The static display calls attach a banner to the current game area, so a level has to be
 * running first. The tests then change the state or step frames and watch the reaction. Presence
 * is read from the scene, from the displayed flag or from the current instance, and speech from
 * the sounds the driver recorded.
 */
#include "HudFixture.h"

#include "hud/NextLevelArrow.h"

namespace {

class InLevelBannerTest : public HudTest {
protected:
    // A second call within a test replaces the running level, which is how the teardown tests get
    // rid of the first one.
    TestLevel* start() {
        TestLevel* level = driver.runTestLevel();
        driver.step();
        return level;
    }
    // Counts only banners that still have a parent, so one that has been detached is not taken for
    // one on screen.
    template <typename T> std::vector<T*> live() const {
        std::vector<T*> out;
        for (T* banner : driver.findAll<T>())
            if (banner->getParent() != nullptr) out.push_back(banner);
        return out;
    }
};

TEST_F(InLevelBannerTest, EmptyClipWithReserveAsksForAReloadOnce) {
    // An empty clip with 100 in reserve: a reload is possible, so this is the face that asks for
    // one.
    arm(1, 0, 100);
    start();
    // A request in each of five frames must still leave one banner and one spoken line.
    for (int i = 0; i < 5; ++i) {
        ReloadNotification::display();
        driver.step();
    }
    std::vector<ReloadNotification*> up = live<ReloadNotification>();
    ASSERT_EQ(up.size(), 1u);
    ReloadNotification* banner = up.front();
    EXPECT_EQ(banner->getParent(), GameArea::getCurrentGameArea());
    EXPECT_EQ(banner->getLocalZOrder(), 6000);
    EXPECT_TRUE(ReloadNotification::isDisplayed());
    EXPECT_EQ(dialogue(), std::vector<std::string>{"announcer_reload1.m4a"});
    GameSprite* art = banner->getGameSprite();
    // The art is animated, so the expected name follows the index it has reached: index 0 is
    // reloadNotification1, index 1 is reloadNotification2.
    EXPECT_TRUE(shows(art, "reloadNotification" + std::to_string(art->getFrameIndex() + 1)));
    engine::Size size = art->getBoundingBox().size;
    // Small, and in the band above the lanes (the top lane's cats reach 70 + 32 points), right
    // of the health bar: it hides neither a cat nor Tom's head.
    EXPECT_LE(size.width, 130);
    // The position is taken as the banner's lower-left corner. It has to fit between 134 and 320
    // across and within the 78 points from 102 to 180 upwards.
    EXPECT_GE(banner->getPositionX(), 134);
    EXPECT_LE(banner->getPositionX() + size.width, 320);
    EXPECT_GE(banner->getPositionY(), 102);
    EXPECT_LE(banner->getPositionY() + size.height, 180);

    // The reload fills the clip: the banner goes in the next frame and may come back later.
    state->weaponAmmoInClip[1] = 30;
    driver.step();
    EXPECT_TRUE(live<ReloadNotification>().empty());
    EXPECT_FALSE(ReloadNotification::isDisplayed());
    state->weaponAmmoInClip[1] = 0;
    // No step comes between this call and the check, so the banner has to be attached at once. The
    // second dialogue line shows that a new appearance speaks again.
    ReloadNotification::display();
    EXPECT_EQ(live<ReloadNotification>().size(), 1u);
    EXPECT_EQ(dialogue().size(), 2u);
}

TEST_F(InLevelBannerTest, EmptyReserveShowsOutOfAmmoSilentlyUntilThePistolIsDrawn) {
    arm(2, 0, 0);
    // Gives the pistol a loaded clip, so that drawing it leaves no empty clip in hand.
    state->weaponAmmoInClip[0] = 7;
    start();
    ReloadNotification::display();
    driver.step();
    ASSERT_EQ(live<ReloadNotification>().size(), 1u);
    GameSprite* art = live<ReloadNotification>().front()->getGameSprite();
    EXPECT_TRUE(shows(art, "outOfAmmoNotification" + std::to_string(art->getFrameIndex() + 1)));
    EXPECT_TRUE(dialogue().empty());
    // Slot 2 is still empty here, so it is the weapon in hand that decides whether the banner
    // stays.
    state->equippedWeaponId = 0;
    driver.step();
    EXPECT_TRUE(live<ReloadNotification>().empty());
    EXPECT_FALSE(ReloadNotification::isDisplayed());
}

TEST_F(InLevelBannerTest, ReserveRunningOutChangesTheFaceMidAnimation) {
    arm(2, 0, 3);
    start();
    ReloadNotification::display();
    ReloadNotification* banner = live<ReloadNotification>().front();
    GameSprite* art = banner->getGameSprite();
    int frames = 0;
    // Waits for the second frame of the animation. At index 0 a face change that restarted the
    // animation would look the same as one that kept its place. The cap of 30 ends a wait that
    // never succeeds.
    while (art->getFrameIndex() != 1 && frames++ < 30)
        driver.step();
    ASSERT_EQ(art->getFrameIndex(), 1);
    // Held still (the banner itself keeps running) so the frame it had reached can be seen.
    state->paused = true;
    // One step later the face has changed, the index is still 1, hence outOfAmmoNotification2, and
    // no further line has been spoken.
    state->weaponAmmoRemaining[2] = 0;
    driver.step();
    EXPECT_EQ(art->getFrameIndex(), 1);
    EXPECT_TRUE(shows(art, "outOfAmmoNotification2"));
    EXPECT_EQ(dialogue(), std::vector<std::string>{"announcer_reload1.m4a"});
    state->paused = false;
    driver.step(12);
    EXPECT_TRUE(shows(art, "outOfAmmoNotification" + std::to_string(art->getFrameIndex() + 1)));
}

TEST_F(InLevelBannerTest, NoBannerWithoutAGameArea) {
    arm(1, 0, 10);
    // The weapon is in need of a reload, so the missing area is the only thing that keeps the
    // reload banner away. Neither class may report itself displayed afterwards.
    GameArea::clearGameAreaInstance();
    ReloadNotification::display();
    AchievementUnlockedNotification::display();
    EXPECT_FALSE(ReloadNotification::isDisplayed());
    EXPECT_FALSE(AchievementUnlockedNotification::isDisplayed());
}

TEST_F(InLevelBannerTest, AchievementBannerTakesOneAtATimeAndAnimatesWhilePaused) {
    start();
    state->paused = true;
    AchievementUnlockedNotification::display();
    // The second request adds neither a banner nor a spoken line.
    AchievementUnlockedNotification::display();
    std::vector<AchievementUnlockedNotification*> up = live<AchievementUnlockedNotification>();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up.front()->getParent(), GameArea::getCurrentGameArea());
    EXPECT_EQ(up.front()->getLocalZOrder(), 6000);
    EXPECT_EQ(dialogue(), std::vector<std::string>{"announcer_achievementUnlocked.m4a"});
    GameSprite* art = up.front()->getGameSprite();
    EXPECT_TRUE(shows(art, "achievementUnlockedNotification1"));
    driver.step(6);
    EXPECT_EQ(art->getFrameIndex(), 1) << "animates although the world is paused";

    // The two waits bracket the banner's life under the pause: still up after the six frames above
    // plus 1.8 seconds, gone 0.3 seconds later.
    driver.stepSeconds(1.8f);
    EXPECT_EQ(live<AchievementUnlockedNotification>().size(), 1u);
    driver.stepSeconds(0.3f);
    EXPECT_TRUE(live<AchievementUnlockedNotification>().empty());
    EXPECT_FALSE(AchievementUnlockedNotification::isDisplayed());
    AchievementUnlockedNotification::display();
    EXPECT_EQ(live<AchievementUnlockedNotification>().size(), 1u);
}

TEST_F(InLevelBannerTest, AchievementBannerTornDownWithItsLevelDoesNotBlockTheNextOne) {
    start();
    AchievementUnlockedNotification::display();
    // Ten frames are far short of the banner's life, so it is still up when the next start()
    // replaces its level, and the teardown removes it, not its own timer.
    driver.step(10);
    start();
    driver.step();
    EXPECT_FALSE(AchievementUnlockedNotification::isDisplayed());
    // Works only if the teardown also ended the one-at-a-time block.
    AchievementUnlockedNotification::display();
    EXPECT_EQ(live<AchievementUnlockedNotification>().size(), 1u);
}

TEST_F(InLevelBannerTest, ExitArrowHangsFromItsTipAndLeavesOnce) {
    TestLevel* level = start();
    EXPECT_EQ(NextLevelArrow::getCurrentInstance(), nullptr);
    // As the last scenery piece carries it: a child of the piece, above everything in it.
    GameObject* piece = level->add(GameObject::create(), 100, 150);
    NextLevelArrow* arrow = NextLevelArrow::create();
    arrow->setPosition(290, -25);
    piece->addChild(arrow, 6000);
    arrow->postConstruct();
    EXPECT_EQ(NextLevelArrow::getCurrentInstance(), arrow);

    GameSprite* art = arrow->getGameSprite();
    EXPECT_EQ(art->getNumberOfFrames(), 2);
    EXPECT_TRUE(shows(art, "arrowRight1"));
    engine::Rect box = art->getBoundingBox();
    ASSERT_GT(box.size.width, 0);
    // Right and top edges at 0 mean the art extends left and down from the arrow's position.
    EXPECT_FLOAT_EQ(box.getMaxX(), 0);
    EXPECT_FLOAT_EQ(box.getMaxY(), 0);
    driver.step(6);
    EXPECT_EQ(art->getFrameIndex(), 1) << "the arrow blinks";

    // The extra reference keeps the arrow alive once its parent lets go, so its parent can still
    // be read. The release at the end balances it.
    arrow->retain();
    NextLevelArrow::removeCurrentInstance();
    EXPECT_EQ(arrow->getParent(), nullptr);
    EXPECT_EQ(NextLevelArrow::getCurrentInstance(), nullptr);
    // This time there is no current instance, and the call has nothing to remove.
    NextLevelArrow::removeCurrentInstance();
    driver.step();
    arrow->release();
}

TEST_F(InLevelBannerTest, ExitArrowTornDownWithItsLevelIsForgotten) {
    TestLevel* level = start();
    NextLevelArrow* arrow = level->add(NextLevelArrow::create(), 200, 100);
    EXPECT_EQ(NextLevelArrow::getCurrentInstance(), arrow);
    // The old level may take the arrow with it, so the local pointer is not used from here on and
    // the static getter is asked instead.
    start();
    driver.step();
    EXPECT_EQ(NextLevelArrow::getCurrentInstance(), nullptr);
    NextLevelArrow::removeCurrentInstance();
}

TEST_F(InLevelBannerTest, ANewLevelClearsTheReloadBannerOfTheLastOne) {
    arm(1, 0, 100);
    start();
    ReloadNotification::display();
    // The clip is still empty with 100 in reserve, so the banner's disappearance is due to the
    // change of level and not to a reload.
    start();
    EXPECT_FALSE(ReloadNotification::isDisplayed());
    ReloadNotification::display();
    EXPECT_EQ(live<ReloadNotification>().size(), 1u);
}

} // namespace
