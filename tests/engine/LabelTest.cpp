/*
 * Checks how labels are measured, wrapped and drawn, by comparing their sizes with each other or
 * with SDL_ttf and by reading pixels back from a PixelCanvas. Labels are placed with their lower
 * left corner at the origin where pixels are examined, so canvas and label coordinates agree. The
 * tests release no label themselves: TearDown drains the autorelease pool, then destroys the
 * director, which holds the text pixel grid that one test changes.
 */
#include "PixelCanvas.h"
#include "support/CountingAllocator.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// An absolute system path, so the tests that use it need DejaVu Sans installed there.
const char* dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public ::testing::Test {
protected:
    void TearDown() override {
        AutoreleasePool::getInstance().drain();
        Director::destroyInstance();
        FileUtils::getInstance()->clearMissing();
    }
};

TEST_F(LabelTest, ContentSizeIsKnownWithoutDrawingAndFollowsTextSizeAndWrapping) {
    Label* one = Label::createWithTTF("Money 120", dejaVu, 12);
    Size line = one->getContentSize();
    EXPECT_GT(line.width, 30);
    EXPECT_GT(line.height, 10);
    EXPECT_LT(line.height, 20);

    Label* big = Label::createWithTTF("Money 120", dejaVu, 24);
    // The factor is below 2 because glyph widths are rounded to whole pixels at each size and need
    // not double exactly.
    EXPECT_GT(big->getContentSize().width, line.width * 1.7f);

    // The wrap width has room for one "Money 120" and a pixel more, so the three repeats fall on
    // three lines.
    Label* wrapped = Label::createWithTTF("Money 120 Money 120 Money 120", dejaVu, 12,
                                          TextHAlignment::LEFT, line.width + 1);
    EXPECT_FLOAT_EQ(wrapped->getContentSize().height, line.height * 3);
    EXPECT_LE(wrapped->getContentSize().width, line.width + 1);

    wrapped->setString("x");
    EXPECT_FLOAT_EQ(wrapped->getContentSize().height, line.height);
    wrapped->setString("");
    // Empty text has no size at all, not the height of one blank line.
    EXPECT_EQ(wrapped->getContentSize(), Size());
    Label* lines = Label::createWithTTF("a\nb", dejaVu, 12);
    EXPECT_FLOAT_EQ(lines->getContentSize().height, line.height * 2);
}

TEST_F(LabelTest, DrawsCrispTintedTextAlignedInsideItsBox) {
    PixelCanvas canvas(128, 64);
    // "Ill" sets the width of the box and the lone "I" is much narrower, so right alignment must
    // leave the left half of the last line empty.
    Label* label = Label::createWithTTF("Ill\nI", dejaVu, 16, TextHAlignment::RIGHT);
    label->setAnchorPoint(Vec2::ZERO);
    label->setTextColor({0, 255, 0, 255});
    Node* root = Node::create();
    root->addChild(label);
    canvas.draw(root);
    Size size = label->getContentSize();
    int lit = 0, soft = 0, rightSideOfLastLine = 0, leftSideOfLastLine = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            Color4B c = canvas.at(x, y);
            // Counts stray red or blue here and partly lit green below. A pixel may count twice,
            // which is harmless as the expected total is 0.
            if (c.r != 0 || c.b != 0) ++soft;
            if (c.g == 255)
                ++lit;
            else if (c.g != 0)
                ++soft;
            // The canvas has y pointing up, so the lower half of the box is the second line.
            if (c.g == 255 && y < size.height / 2)
                ++(x > size.width / 2 ? rightSideOfLastLine : leftSideOfLastLine);
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(soft, 0) << "text must be drawn without smoothing or other colours";
    EXPECT_GT(rightSideOfLastLine, 0);
    EXPECT_EQ(leftSideOfLastLine, 0);
}

TEST_F(LabelTest, WithATextPixelGridTextIsRenderedAtItAndDrawnAtTheNearestWholeMultiple) {
    auto sizeAt = [](float points) {
        return Label::createWithTTF("Money 120", dejaVu, points)->getContentSize();
    };
    // Both sizes are taken before the grid is set: one is the yardstick for the multiples, the
    // other is compared again once the grid is off.
    Size at16 = sizeAt(16), at12 = sizeAt(12);
    Director::getInstance()->setTextPixelGrid(16);
    // The multiple is points / 16 rounded, and at least 1: 23 gives 1.44 and stays at 1, while 24
    // gives 1.5 and goes up to 2. One point would round to 0 but still gets 1.
    for (float points : {1.0f, 8.0f, 12.0f, 16.0f, 23.0f})
        EXPECT_EQ(sizeAt(points), at16) << points << " points";
    for (float points : {24.0f, 32.0f, 36.0f})
        EXPECT_EQ(sizeAt(points), Size(at16.width * 2, at16.height * 2)) << points << " points";
    // The label reports the size it was asked for, not the 16 it is rendered at.
    EXPECT_FLOAT_EQ(Label::createWithTTF("x", dejaVu, 12)->getFontSize(), 12);
    // A wrap width is in points: at twice the size, half as many letters fit.
    Label* wrapped = Label::createWithTTF("Money 120 Money", dejaVu, 32, TextHAlignment::LEFT,
                                          at16.width * 2 + 1);
    // The text breaks into two lines, each twice as high as a line at 16 points, which makes four.
    EXPECT_FLOAT_EQ(wrapped->getContentSize().height, at16.height * 4);

    // Drawn at twice its pixels, every pixel of the text is a whole 2x2 block.
    PixelCanvas canvas(256, 64);
    Label* big = Label::createWithTTF("Mo", dejaVu, 32);
    big->setAnchorPoint(Vec2::ZERO);
    Node* root = Node::create();
    root->addChild(big);
    canvas.draw(root);
    int lit = 0, split = 0;
    for (int y = 0; y < 64; y += 2)
        for (int x = 0; x < 256; x += 2) {
            int n = 0;
            // Steps through one 2x2 block, with k % 2 as the column and k / 2 as the row. A count
            // of 0 or 4 is a whole block; 1 to 3 means a text pixel was split.
            for (int k = 0; k < 4; ++k)
                n += canvas.at(x + k % 2, y + k / 2).r != 0 ? 1 : 0;
            lit += n;
            split += n != 0 && n != 4 ? 1 : 0;
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(split, 0);

    Director::getInstance()->setTextPixelGrid(0);
    // Getting the earlier size back shows that text measured under the grid leaves nothing behind
    // that changes later labels.
    EXPECT_EQ(sizeAt(12), at12);
}

TEST_F(LabelTest, MissingFontIsReportedAndTheLabelStaysEmpty) {
    testing::internal::CaptureStderr();
    Label* label = Label::createWithTTF("hello", "font_nothere.ttf", 12);
    // A second text must not report the font again; the single line counted below covers both
    // attempts.
    label->setString("again");
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(FileUtils::getInstance()->getMissing(),
              std::vector<std::string>{"font font_nothere.ttf"});
    PixelCanvas canvas;
    // Nothing is checked after this: the test only needs drawing a label without a font to return
    // normally.
    canvas.draw(label);
}

} // namespace

namespace {

// The game's pixel font as the pack ships it, and a proportional font with kerning.
const std::string unifont = std::string(PURRZAP_ASSET_DIR) + "/font_taile.ttf";

struct LineCase {
    const char* font;
    int size;
    const char* text;
};

} // namespace

// Labels are measured and drawn glyph by glyph from each font's kept glyphs: the picture and the
// size are the font library's own for the whole line.
TEST_F(LabelTest, TextDrawnGlyphByGlyphIsTheLineTheFontLibraryDraws) {
    const LineCase cases[] = {
        {unifont.c_str(), 16, "Money 120"},
        {unifont.c_str(), 16,
         "\xc2\xa3"
         "1,250 / 30"},
        {unifont.c_str(), 16, "SURVIVAL!"},
        {unifont.c_str(), 16, "a  b"},
        {dejaVu, 12, "Money 120"},
        {dejaVu, 16, "Wj, fi and |ll|"},
    };
    // This test opens fonts itself, before it has created a label, so SDL_ttf may not be running
    // yet.
    ASSERT_TRUE(TTF_WasInit() != 0 || TTF_Init() == 0);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.text);
        TTF_Font* font = TTF_OpenFont(c.font, c.size);
        ASSERT_NE(font, nullptr);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, c.text, &w, &h);
        // Solid rendering gives one byte per pixel, 0 for background, which is why the loop below
        // can test single bytes.
        SDL_Surface* line = TTF_RenderUTF8_Solid(font, c.text, {255, 255, 255, 255});
        ASSERT_NE(line, nullptr);
        Label* label = Label::createWithTTF(c.text, c.font, static_cast<float>(c.size));
        // The label's height is the font's line spacing, not the text height that TTF_SizeUTF8
        // puts in h.
        EXPECT_EQ(label->getContentSize(),
                  Size(static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))));
        label->setAnchorPoint(Vec2::ZERO);
        Node* root = Node::create();
        root->addChild(label);
        PixelCanvas canvas(256, 64);
        canvas.draw(root);
        // The rendered surface can be taller than the label's box, so only rows present in both
        // are compared.
        int rows = std::min(line->h, static_cast<int>(label->getContentSize().height));
        int differ = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < std::min(w, line->w); ++x) {
                bool drawn = static_cast<Uint8*>(line->pixels)[y * line->pitch + x] != 0;
                // SDL counts rows from the top and the canvas from the bottom: in a label 16 high,
                // surface row 0 is canvas row 15.
                bool shown =
                    canvas.at(x, static_cast<int>(label->getContentSize().height) - 1 - y).r != 0;
                differ += drawn != shown ? 1 : 0;
            }
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(line);
        TTF_CloseFont(font);
    }
}

// A running score: the text changes every frame, and once its glyphs have been seen neither
// laying it out nor drawing it allocates.
TEST_F(LabelTest, TextThatChangesEveryFrameAllocatesNothingOnceItsGlyphsAreKnown) {
    PixelCanvas canvas(128, 32);
    Label* score = Label::createWithTTF("0.00m", unifont, 16, TextHAlignment::RIGHT, 80);
    Node* root = Node::create();
    root->addChild(score);
    char text[16];
    auto frame = [&](int i) {
        // Frame 125 becomes "1.25m".
        std::snprintf(text, sizeof text, "%d.%02dm", i / 100, i % 100);
        score->setString(text);
        canvas.renderer().beginFrame();
        root->visit(canvas.renderer(), AffineTransform::IDENTITY);
        canvas.renderer().endFrame();
    };
    // The warm-up runs from "0.00m" to "1.19m" and so shows all ten digits, the point and the "m".
    // The measured frames, "1.20m" to "1.79m", bring no new glyph and no longer text.
    for (int i = 0; i < 120; ++i)
        frame(i);
    EXPECT_EQ(countAllocations([&] {
                  for (int i = 120; i < 180; ++i)
                      frame(i);
              }),
              0);
}
