#include "TomTestFixture.h"
#include "player/TomLaserRifleArm.h"

#include "engine/SpriteFrame.h"

#include <string>

TEST_F(TomTest, ALaserShotCarriesTwentyPlusFourPerStepHeld) {
    start(6);
    for (int steps : {0, 1, 10, 60}) {
        int mark = shotCount();
        press(street);
        run(steps);
        release(street);
        run(1);
        ASSERT_EQ(shotCount() - mark, 1) << steps;
        EXPECT_EQ(shots.back().strength, 20 + 4 * steps) << steps;
        EXPECT_TRUE(shots.back().penetrating);
        run(60);
    }
}

TEST_F(TomTest, ALaserHeldPastTheThresholdFiresTheBigShot) {
    start(6);
    auto* laser = dynamic_cast<TomLaserRifleArm*>(arm());
    ASSERT_NE(laser, nullptr);
    GameSprite* look = laser->getGameSprite();

    press(street);
    run(1);
    EXPECT_EQ(laser->getLaserState(), TomLaserRifleArm::STATE_CHARGING);
    EXPECT_EQ(HeadlessDriver::shownFrame(look).rfind("laserRifleCharge", 0), 0u)
        << HeadlessDriver::shownFrame(look);
    // 20 + 4 per step reaches 300 on the 70th step and jumps to the full charge.
    run(68);
    EXPECT_LT(laser->getBulletPower(), 300);
    run(1);
    EXPECT_FLOAT_EQ(laser->getBulletPower(), 1500);
    run(10);
    EXPECT_FLOAT_EQ(laser->getBulletPower(), 1500);
    // The 9-frame charge animation at 6 frames per second ends after 1.5 s.
    run(20);
    EXPECT_EQ(laser->getLaserState(), TomLaserRifleArm::STATE_CHARGED);
    EXPECT_EQ(HeadlessDriver::shownFrame(look).rfind("laserRifleMaxCharge", 0), 0u)
        << HeadlessDriver::shownFrame(look);

    int mark = shotCount();
    release(street);
    EXPECT_EQ(laser->getLaserState(), TomLaserRifleArm::STATE_FIRE);
    EXPECT_EQ(HeadlessDriver::shownFrame(look).rfind("laserRifleMaxChargeFire", 0), 0u)
        << HeadlessDriver::shownFrame(look);
    run(1);
    ASSERT_EQ(shotCount() - mark, 1);
    EXPECT_EQ(shots.back().strength, 1500);
    EXPECT_FLOAT_EQ(laser->getBulletPower(), 20);
    // The big beam is the charged shot's sprite, scaled to its power.
    std::vector<Bullet*> beams = GameArea::childrenOfKind<Bullet>();
    ASSERT_FALSE(beams.empty());
    EXPECT_EQ(HeadlessDriver::shownFrame(beams.back()->getGameSprite()), "laserRifleBulletBig1");
    EXPECT_FLOAT_EQ(beams.back()->getGameSprite()->getScaleY(), 1.5f);

    // Once the fire animation is over the rifle rests on its plain frames.
    runSeconds(1);
    EXPECT_EQ(HeadlessDriver::shownFrame(look), "laserRifle1");
    EXPECT_EQ(laser->getGameSprite()->getFps(), 0);
}

TEST_F(TomTest, AWeakLaserBeamKeepsAVisibleLength) {
    start(6);
    press(street);
    release(street);
    run(1);
    std::vector<Bullet*> beams = GameArea::childrenOfKind<Bullet>();
    ASSERT_EQ(beams.size(), 1u);
    // Power 20: 0.1 high, but at least half as long as the sprite.
    EXPECT_FLOAT_EQ(beams[0]->getGameSprite()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(beams[0]->getGameSprite()->getScaleY(), 0.1f);
}
