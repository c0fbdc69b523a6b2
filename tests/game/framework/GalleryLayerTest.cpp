// The developers' gallery: every animation of the asset pack, six to a page.
#include "support/HeadlessDriver.h"
#include "support/TestSheet.h"

#include "framework/GalleryLayer.h"
#include "framework/GameSprite.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GalleryLayerTest, TapsTurnThePagesAndEachCaptionIsReadableUnderItsPicture) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("gallery"));
    driver.step();
    GalleryLayer* gallery = driver.find<GalleryLayer>();
    ASSERT_NE(gallery, nullptr);
    const int pages = gallery->getPageCount();
    // The taps below go as far as page 2, so at least three pages are needed. With exactly three,
    // the pages visited are 1, 2, 1, 0, 2 and 0.
    ASSERT_GT(pages, 2) << "the asset pack should fill several pages";

    // Right half forward, left half back, wrapping past the first page to the last.
    const std::vector<std::pair<float, int>> taps = {{300, 1}, {300, 2},        {20, 1},
                                                     {20, 0},  {20, pages - 1}, {300, 0}};
    // The screen is 320 wide, so x 300 falls in the right half and x 20 in the left. The order
    // matters, because each expected page follows from the one before it.
    for (const auto& [x, page] : taps) {
        driver.tap(x, 90);
        driver.step();
        ASSERT_EQ(gallery->getPage(), page) << "tap at x " << x;

        std::vector<GameSprite*> sprites = driver.findAll<GameSprite>();
        std::vector<engine::Label*> labels = driver.findAll<engine::Label>();
        ASSERT_FALSE(sprites.empty());
        // One header, then one caption a picture.
        ASSERT_EQ(labels.size(), sprites.size() + 1);
        const engine::Rect screen(0, 0, 320, 180);
        for (GameSprite* sprite : sprites) {
            EXPECT_GT(sprite->getNumberOfFrames(), 0);
            EXPECT_TRUE(screen.containsPoint(sprite->getBoundingBox().origin));
        }
        for (engine::Label* label : labels) {
            SCOPED_TRACE(label->getString());
            // Below 8 points the pixel-filtered font runs its letters and digits together.
            EXPECT_GE(label->getFontSize(), 8);
            engine::Rect box = label->getBoundingBox();
            EXPECT_GE(box.getMinX(), 0);
            EXPECT_LE(box.getMaxX(), 320);
            EXPECT_GE(box.getMinY(), 0);
            EXPECT_LE(box.getMaxY(), 180);
            // A caption is held against every picture on the page, not just its own, so one that
            // runs into a neighbouring cell fails too.
            for (GameSprite* sprite : sprites)
                EXPECT_FALSE(box.intersectsRect(sprite->getBoundingBox()));
        }
    }
}

TEST(GalleryLayerTest, AFrameNumberTooLongForAnIntIsNoAnimationFrame) {
    HeadlessDriver driver;
    const std::string folder = driver.saveDir() + "/art";
    // Frames are named by adding their number to the animation's name, so the second entry yields
    // oddFrame12345678901. Its trailing digits exceed 2147483647, the largest 32-bit int, and the
    // gallery must still open with pages. The sheet has to be written before the screen starts.
    ASSERT_TRUE(TestSheet::write(folder, "oddNames", {{"oddWalk", 2}, {"oddFrame1234567890", 1}}));
    ASSERT_TRUE(driver.startScreen("gallery"));
    driver.step();
    GalleryLayer* gallery = driver.find<GalleryLayer>();
    ASSERT_NE(gallery, nullptr);
    EXPECT_GT(gallery->getPageCount(), 0);
}

} // namespace
