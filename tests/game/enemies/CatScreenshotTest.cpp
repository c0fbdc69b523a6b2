// Pictures of the cats for a look by eye; they land in screenshots/ of the build folder.
#include "EnemyFixture.h"

#include "enemies/EnemyHeadCatBrindle.h"
#include "enemies/EnemyHeadCatFizzleBop.h"
#include "enemies/EnemyHeadCatRolloBask.h"
#include "enemies/EnemyHover.h"
#include "enemies/EnemyHoverFast.h"
#include "enemies/EnemyHoverStrong.h"
#include "enemies/EnemyMechPaws.h"
#include "enemies/EnemyStandardFast.h"
#include "enemies/EnemyStandardNormal.h"
#include "enemies/EnemyStandardStrong.h"

#include <filesystem>

namespace {

class CatScreenshotTest : public EnemyTest {
protected:
    void shoot(const std::string& name) {
        // The folder is a sibling of the asset folder, so the pictures land there whatever
        // directory the test is run from.
        std::filesystem::path dir =
            std::filesystem::path(PURRZAP_ASSET_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        std::string file = (dir / (name + ".png")).string();
        // A picture left by an earlier run would satisfy the exists check below even if nothing
        // new had been written.
        std::filesystem::remove(file);
        ASSERT_TRUE(driver.screenshot(file));
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
};

TEST_F(CatScreenshotTest, EveryKindInALineUpOneOfThemDying) {
    start();
    spawn(EnemyStandardNormal::create(), 85, 35);
    spawn(EnemyStandardStrong::create(), 125, 50);
    spawn(EnemyStandardFast::create(), 165, 30);
    spawn(EnemyMechPaws::create(), 200, 45);
    spawn(EnemyHover::create(), 120, 115);
    spawn(EnemyHoverStrong::create(), 180, 125);
    spawn(EnemyHoverFast::create(), 240, 110);
    LevelEnemy* dying = spawn(EnemyStandardNormal::create(), 255, 55);
    driver.step(6);
    // Two rounds' worth, enough for a StandardNormal. The eight steps after it put the picture in
    // the middle of the fall.
    dying->dealDamage(200);
    driver.step(8);
    // Fails if the body is already exploding, since the picture would then no longer show a
    // falling cat.
    ASSERT_EQ(dying->getState(), LevelEnemy::STATE_DEAD);
    shoot("cats_lineup");
}

TEST_F(CatScreenshotTest, ThreeHeadCatsWalkingInEachRiderOnItsVictimsHead) {
    start();
    spawn(EnemyHeadCatBrindle::create(), 130, 40);
    spawn(EnemyHeadCatFizzleBop::create(), 200, 50);
    spawn(EnemyHeadCatRolloBask::create(), 270, 35);
    // Lets the three walk for a while, so the picture shows the riders keeping their place on
    // moving victims and not just where they were spawned.
    driver.step(20);
    shoot("cats_headcats");
}

} // namespace
