/*
 * Builds small node trees from textures spelled out in letters, draws them through a
 * software-rendered canvas and compares the pixels read back with expected letters. The fixture
 * owns the canvas and the picture makers. A typical test creates frames, hangs sprites under a
 * root node, calls canvas.draw() and reads letters at chosen points, with y counted upwards. Other
 * tests look at geometry, the saved PNG, texture upload, skipped frames and allocations. Nodes and
 * frames are mostly left to the autorelease pool, which is drained in TearDown while the canvas
 * still exists.
 */
#include "PixelCanvas.h"
#include "support/CountingAllocator.h"

#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Shared ground for the tests: a fresh black-background canvas for each test and helpers whose
// pictures use only colours that letterAt() can name.
class RenderTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the fixture's members are destroyed, so what the pool lets go
    // of is released while canvas still holds its SDL renderer. Moving the drain into a later
    // stage would release textures after that renderer is gone.
    void TearDown() override {
        AutoreleasePool::getInstance().drain();
        Director::destroyInstance();
    }

    // A 4x4 picture with one colour per quadrant: red, green over blue, white.
    static SpriteFrame* quadrants() {
        // Rows run from the top, so the first two strings are the upper half. Four different
        // colours make any turn or mirror show up as a different order of letters.
        Texture* t = PixelCanvas::makeTexture({"RRGG", "RRGG", "BBWW", "BBWW"});
        return SpriteFrame::create(t, Rect(0, 0, 4, 4), false, Vec2(), Size(4, 4));
    }
    // A square of one letter, size pixels on each side. Each call makes a new texture, so sprites
    // that should share one must share the returned frame. A letter other than R, G, B or W gives
    // a clear square.
    static SpriteFrame* solid(char letter, int size) {
        Texture* t =
            PixelCanvas::makeTexture(std::vector<std::string>(size, std::string(size, letter)));
        return SpriteFrame::create(t, Rect(0, 0, size, size), false, Vec2(), Size(size, size));
    }
    // Quadrant letters of a 16x16 picture centred on (32, 32): top-left, top-right, bottom-left,
    // bottom-right.
    static std::string quadrantsSeen(const PixelCanvas& c) {
        // The picture covers pixels 24 to 39 both ways, and its halves meet between 31 and 32.
        // Samples at 28 and 36 therefore sit well inside a quadrant, where rounding at an edge
        // cannot change the letter.
        return {c.letterAt(28, 36), c.letterAt(36, 36), c.letterAt(28, 28), c.letterAt(36, 28)};
    }

    // 64 by 64 by default, so (32, 32) is the middle and a 16x16 picture there has 24 dark pixels
    // on every side.
    PixelCanvas canvas;
};

// One sprite setup and the quadrant letters it should show. Rotation is in degrees, positive
// clockwise, and a negative scale mirrors.
struct TransformCase {
    const char* name;
    float rotation;
    float scaleX;
    float scaleY;
    bool flipX;
    bool flipY;
    const char* expected; // TL TR BL BR
};

// Draws the four-colour picture at each quarter turn, flip and mirror. The flip comes before the
// rotation: RG over BW flipped in x is GR over WB, and a clockwise turn then gives WG over BR, the
// "WGBR" of the table. The other order would give a different string.
TEST_F(RenderTest, RotationFlipAndMirrorPlaceQuadrantsAndKeepTheFootprintExact) {
    const TransformCase cases[] = {
        {"plain", 0, 4, 4, false, false, "RGBW"},
        {"+90 turns clockwise", 90, 4, 4, false, false, "BRWG"},
        {"-90 turns anticlockwise", -90, 4, 4, false, false, "GWRB"},
        {"180", 180, 4, 4, false, false, "WBGR"},
        {"flip x", 0, 4, 4, true, false, "GRWB"},
        {"flip y", 0, 4, 4, false, true, "BWRG"},
        {"negative x scale mirrors", 0, -4, 4, false, false, "GRWB"},
        {"negative both scales", 0, -4, -4, false, false, "WBGR"},
        {"flip then +90", 90, 4, 4, true, false, "WGBR"},
        {"mirror then +90 via scale", 90, -4, 4, false, false, "WGBR"},
        {"270", 270, 4, 4, false, false, "GWRB"},
    };
    for (const TransformCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A new tree for each case, so no transform carries over from the case before.
        Node* root = Node::create();
        Sprite* s = Sprite::createWithSpriteFrame(quadrants());
        s->setPosition(32, 32);
        // The 4x4 frame becomes 16x16, the size quadrantsSeen() expects. A negative factor keeps
        // that size because the centre anchor stays in place.
        s->setScale(tc.scaleX, tc.scaleY);
        s->setRotation(tc.rotation);
        s->setFlippedX(tc.flipX);
        s->setFlippedY(tc.flipY);
        root->addChild(s);
        canvas.draw(root);
        EXPECT_EQ(quadrantsSeen(canvas), tc.expected);
        // Exactly 16x16 pixels from (24, 24): nothing bleeds past an edge, nothing is cut off.
        for (int i = 24; i < 40; i += 15) {
            // i takes just the values 24 and 39, the first and last covered pixel, so these checks
            // look at the corners. Coordinates 23 and 40 are the nearest pixels outside.
            EXPECT_NE(canvas.letterAt(24, i), '.');
            EXPECT_NE(canvas.letterAt(39, i), '.');
            EXPECT_NE(canvas.letterAt(i, 24), '.');
            EXPECT_NE(canvas.letterAt(i, 39), '.');
            EXPECT_EQ(canvas.letterAt(23, i), '.');
            EXPECT_EQ(canvas.letterAt(40, i), '.');
            EXPECT_EQ(canvas.letterAt(i, 23), '.');
            EXPECT_EQ(canvas.letterAt(i, 40), '.');
        }
    }
}

// Covers angles that are not quarter turns, and a skew that comes from a parent with unequal
// scales. Samples stay away from the slanted edges, where the exact pixel depends on rasterising.
TEST_F(RenderTest, FreeRotationAndSkewDrawTheTurnedPicture) {
    Node* root = Node::create();
    Sprite* s = Sprite::createWithSpriteFrame(quadrants());
    s->setPosition(32, 32);
    s->setScale(4);
    s->setRotation(45);
    root->addChild(s);
    canvas.draw(root);
    // Turned 45 degrees clockwise, the red top-left quadrant points straight up.
    EXPECT_EQ(canvas.letterAt(32, 38), 'R');
    // The clockwise order red, green, white, blue is kept: white, at the bottom right before, now
    // points down, green points right and blue points left.
    EXPECT_EQ(canvas.letterAt(32, 25), 'W');
    EXPECT_EQ(canvas.letterAt(38, 32), 'G');
    EXPECT_EQ(canvas.letterAt(25, 32), 'B');
    // The corners of the unturned box are now outside the picture.
    EXPECT_EQ(canvas.letterAt(25, 39), '.');

    // A turned child of a squashed parent is skewed; it still covers its centre.
    Node* squashed = Node::create();
    // The parent doubles x only, so the child at (16, 16) has its centre at (32, 16) on the
    // canvas.
    squashed->setScale(2, 1);
    Sprite* skewed = Sprite::createWithSpriteFrame(quadrants());
    skewed->setPosition(16, 16);
    skewed->setScale(2);
    skewed->setRotation(30);
    squashed->addChild(skewed);
    canvas.draw(squashed);
    EXPECT_NE(canvas.letterAt(32, 16), '.');
    // The child is 8x8 before the parent's scale, and turned by 30 degrees it reaches 4 * (cos 30
    // + sin 30), about 5.5, above its centre. Its top is near 21.5, so row 26 must be dark.
    EXPECT_EQ(canvas.letterAt(32, 26), '.');
}

// One change made to a sprite or its parent after a first draw, and what the next draw should
// show. leftDark is empty where the new picture still covers the old area, since no pixel there
// has to go dark.
struct ChangeAfterDrawCase {
    const char* name;
    std::function<void(Node* parent, Sprite* sprite)> change;
    Vec2 newCentre;
    const char* expected;         // TL TR BL BR around the new centre
    std::optional<Vec2> leftDark; // covered before the change only
};

// Catches a draw that reuses a position, transform or frame worked out before the change. In the
// fractional case the left edge lands at 12.6 - 8 = 4.6 and the picture is expected from pixel 5,
// which puts the centre at 13.
TEST_F(RenderTest, ASpriteDrawnBeforeDrawsAtItsNewPlaceAfterItOrItsParentChanges) {
    // Drawn once at (32, 32), changed, drawn again: every change shows, the old place is left.
    const ChangeAfterDrawCase cases[] = {
        {"moved", [](Node*, Sprite* s) { s->setPosition(12, 16); }, {12, 16}, "RGBW", Vec2(28, 28)},
        {"moved by a fraction of a pixel",
         [](Node*, Sprite* s) { s->setPosition(12.6f, 12); },
         {13, 12},
         "RGBW",
         Vec2(28, 28)},
        {"rotated", [](Node*, Sprite* s) { s->setRotation(90); }, {32, 32}, "BRWG", {}},
        {"scaled to a mirror", [](Node*, Sprite* s) { s->setScaleX(-4); }, {32, 32}, "GRWB", {}},
        {"shrunk", [](Node*, Sprite* s) { s->setScale(2); }, {32, 32}, "RGBW", Vec2(25, 38)},
        {"flipped", [](Node*, Sprite* s) { s->setFlippedY(true); }, {32, 32}, "BWRG", {}},
        {"new frame",
         [](Node*, Sprite* s) { s->setSpriteFrame(solid('G', 4)); },
         {32, 32},
         "GGGG",
         {}},
        {"parent moved",
         [](Node* p, Sprite*) { p->setPosition(-16, 10); },
         {16, 42},
         "RGBW",
         Vec2(28, 28)},
        {"parent scaled",
         [](Node* p, Sprite*) { p->setScale(0.5f); },
         {16, 16},
         "RGBW",
         Vec2(28, 28)},
    };
    // Pixel x - 2 spans x - 2 to x - 1 and pixel x + 1 spans x + 1 to x + 2, so the samples lie
    // evenly about the centre. Being this close, they also fit the 8x8 pictures of the "shrunk"
    // and "parent scaled" cases, which quadrantsSeen() would miss at their edges.
    auto seenAround = [this](Vec2 centre) {
        int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
        return std::string{canvas.letterAt(x - 2, y + 1), canvas.letterAt(x + 1, y + 1),
                           canvas.letterAt(x - 2, y - 2), canvas.letterAt(x + 1, y - 2)};
    };
    for (const ChangeAfterDrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Node* parent = Node::create();
        root->addChild(parent);
        Sprite* s = Sprite::createWithSpriteFrame(quadrants());
        s->setPosition(32, 32);
        s->setScale(4);
        parent->addChild(s);
        canvas.draw(root);
        // Proves that the sprite was really drawn at its old place first; without that, the later
        // checks would say nothing about a change. A failure here ends the whole test.
        ASSERT_EQ(quadrantsSeen(canvas), "RGBW");
        c.change(parent, s);
        canvas.draw(root);
        EXPECT_EQ(seenAround(c.newCentre), c.expected);
        if (c.leftDark) {
            EXPECT_EQ(
                canvas.letterAt(static_cast<int>(c.leftDark->x), static_cast<int>(c.leftDark->y)),
                '.');
        }
        // Two frames unchanged after the change draw the same.
        canvas.draw(root);
        EXPECT_EQ(seenAround(c.newCentre), c.expected);
    }

    // A target of another height puts the same sprite at its own place (y counts from the top).
    Node* root = Node::create();
    // Unscaled, the picture covers pixels 6 to 9 both ways. Its top row, y = 9, is row 54 from the
    // top of the 64-high canvas but row 22 of the 32-high one, so a row remembered from the first
    // target would be wrong on the second.
    Sprite* s = Sprite::createWithSpriteFrame(quadrants());
    s->setPosition(8, 8);
    root->addChild(s);
    canvas.draw(root);
    PixelCanvas shorter(64, 32);
    shorter.draw(root);
    EXPECT_EQ(shorter.letterAt(6, 9), 'R');
    EXPECT_EQ(shorter.letterAt(9, 6), 'W');
    EXPECT_EQ(shorter.letterAt(6, 13), '.');
}

// Stacks solid squares exactly on top of each other, so one sample tells which was drawn last.
TEST_F(RenderTest, DrawOrderFollowsZThenArrivalWithNegativeZUnderTheParent) {
    Node* root = Node::create();
    Sprite* parent = Sprite::createWithSpriteFrame(solid('R', 8));
    parent->setAnchorPoint(Vec2::ZERO);
    root->addChild(parent);
    Sprite* under = Sprite::createWithSpriteFrame(solid('G', 8));
    under->setAnchorPoint(Vec2::ZERO);
    // Negative z puts the child beneath its own parent. Both squares have their lower-left corner
    // at the origin, so the green one is hidden completely.
    parent->addChild(under, -1);
    canvas.draw(root);
    EXPECT_EQ(canvas.letterAt(4, 4), 'R');

    Sprite* first = Sprite::createWithSpriteFrame(solid('B', 8));
    Sprite* second = Sprite::createWithSpriteFrame(solid('W', 8));
    first->setAnchorPoint(Vec2::ZERO);
    second->setAnchorPoint(Vec2::ZERO);
    first->setPosition(20, 0);
    second->setPosition(20, 0);
    root->addChild(first, 3);
    root->addChild(second, 3);
    canvas.draw(root);
    EXPECT_EQ(canvas.letterAt(24, 4), 'W');
    // The z does not change, yet the call counts as a new arrival: first goes behind its equals in
    // the order and is thus drawn last, on top.
    root->reorderChild(first, 3);
    canvas.draw(root);
    EXPECT_EQ(canvas.letterAt(24, 4), 'B');
}

// White squares show a tint as the pure tint colour, which letterAt() can name. The tinted square
// has an untinted child, and the turned one checks that the tint also holds for a freely rotated
// sprite.
TEST_F(RenderTest, TintMultipliesAndDoesNotCascadeOpacityBlends) {
    Node* root = Node::create();
    Sprite* tinted = Sprite::createWithSpriteFrame(solid('W', 8));
    tinted->setAnchorPoint(Vec2::ZERO);
    tinted->setColor({255, 0, 0});
    root->addChild(tinted);
    Sprite* child = Sprite::createWithSpriteFrame(solid('W', 4));
    child->setAnchorPoint(Vec2::ZERO);
    child->setPosition(20, 0);
    tinted->addChild(child);
    Sprite* faded = Sprite::createWithSpriteFrame(solid('W', 8));
    faded->setAnchorPoint(Vec2::ZERO);
    faded->setPosition(40, 0);
    faded->setOpacity(128);
    root->addChild(faded);
    Sprite* turned = Sprite::createWithSpriteFrame(solid('W', 8));
    turned->setPosition(20, 40);
    turned->setRotation(30);
    turned->setColor({0, 0, 255});
    root->addChild(turned);
    canvas.draw(root);

    EXPECT_EQ(canvas.letterAt(4, 4), 'R');
    // The child covers pixels 20 to 23 and is still white, though its parent is tinted red.
    EXPECT_EQ(canvas.letterAt(22, 2), 'W');
    // Read as a raw colour because a grey has no letter. White at opacity 128 over black gives 255
    // * 128 / 255 = 128, and the tolerance of 2 leaves room for rounding in the blend.
    Color4B half = canvas.at(44, 4);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.r, half.g);
    EXPECT_EQ(canvas.letterAt(20, 40), 'B');
}

// Checks that frames cut down or stored turned in a texture still appear at their original size,
// place and direction. The sprites stand apart on one canvas so that a single draw serves them
// all.
TEST_F(RenderTest, TrimmedAndRotatedFramesLandWhereTheUntrimmedPictureWas) {
    // Trimmed: a 4x4 red piece of an 8x8 picture, moved (+2, -2) from the centre, so it fills
    // the lower-right quarter of the sprite.
    Texture* red = PixelCanvas::makeTexture({"RRRR", "RRRR", "RRRR", "RRRR"});
    // The 8x8 picture has its centre at (4, 4). The offset moves the piece's centre to (6, 2), so
    // it fills x 4 to 7 and y 0 to 3.
    Sprite* trimmed = Sprite::createWithSpriteFrame(
        SpriteFrame::create(red, Rect(0, 0, 4, 4), false, Vec2(2, -2), Size(8, 8)));
    trimmed->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(trimmed->getContentSize(), Size(8, 8));

    // Shares the frame with the sprite above but flips only itself. The flip must mirror the trim
    // offset as well: the piece moves to the left half, x 20 to 23, and 24 is dark.
    Sprite* mirrored = Sprite::createWithSpriteFrame(trimmed->getSpriteFrame());
    mirrored->setAnchorPoint(Vec2::ZERO);
    mirrored->setPosition(20, 0);
    mirrored->setFlippedX(true);

    // Rotated: a 4x2 picture (red left half, green right half) stored a quarter turn clockwise.
    Texture* stored = PixelCanvas::makeTexture({"RR", "RR", "GG", "GG"});
    // The rect gives the size of the upright picture, 4x2, although the texture holds it as 2 wide
    // and 4 high. A clockwise turn brings the left side to the top, which is why red is in the
    // upper rows.
    Sprite* rotated = Sprite::createWithSpriteFrame(
        SpriteFrame::create(stored, Rect(0, 0, 4, 2), true, Vec2(), Size(4, 2)));
    rotated->setAnchorPoint(Vec2::ZERO);
    rotated->setPosition(40, 0);

    // An odd-sized 3x2 picture stored turned: columns R G B.
    Texture* oddStored = PixelCanvas::makeTexture({"RR", "GG", "BB"});
    // An upright 3x2 area and the stored 2x3 one about the same centre have edges half a pixel
    // apart. Careless rounding would shift the columns, so the dark pixels at 49 and 53 are
    // checked too.
    Sprite* odd = Sprite::createWithSpriteFrame(
        SpriteFrame::create(oddStored, Rect(0, 0, 3, 2), true, Vec2(), Size(3, 2)));
    odd->setAnchorPoint(Vec2::ZERO);
    odd->setPosition(50, 10);

    Node* root = Node::create();
    for (Sprite* s : {trimmed, mirrored, rotated, odd})
        root->addChild(s);
    canvas.draw(root);
    EXPECT_EQ(canvas.letterAt(4, 0), 'R');
    EXPECT_EQ(canvas.letterAt(7, 3), 'R');
    EXPECT_EQ(canvas.letterAt(3, 0), '.');
    EXPECT_EQ(canvas.letterAt(4, 4), '.');
    EXPECT_EQ(canvas.letterAt(20, 0), 'R');
    EXPECT_EQ(canvas.letterAt(24, 0), '.');
    EXPECT_EQ(std::string({canvas.letterAt(40, 0), canvas.letterAt(41, 1), canvas.letterAt(42, 0),
                           canvas.letterAt(43, 1), canvas.letterAt(44, 0), canvas.letterAt(40, 2)}),
              "RRGG..");
    EXPECT_EQ(
        std::string({canvas.letterAt(49, 10), canvas.letterAt(50, 10), canvas.letterAt(51, 11),
                     canvas.letterAt(52, 10), canvas.letterAt(53, 10), canvas.letterAt(50, 12)}),
        ".RGB..");
}

// Uses multiples of 25 percent, whose edges run along the borders between quadrants and never
// through a sampled pixel. The last case mirrors the timer, so the first quarter appears at the
// top left instead of the top right.
TEST_F(RenderTest, RadialShowsTheSweptShareClockwiseFromTwelve) {
    struct Case {
        float percentage;
        float scaleX;
        const char* expected; // TL TR BL BR quadrant shown
    };
    const Case cases[] = {{0, 1, "...."},  {25, 1, ".W.."},  {50, 1, ".W.W"},
                          {75, 1, ".WWW"}, {100, 1, "WWWW"}, {25, -1, "W..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << "% x scale " << c.scaleX);
        ProgressTimer* pie = ProgressTimer::create(Sprite::createWithSpriteFrame(solid('W', 16)));
        pie->setPosition(32, 32);
        pie->setScaleX(c.scaleX);
        pie->setPercentage(c.percentage);
        Node* root = Node::create();
        root->addChild(pie);
        canvas.draw(root);
        EXPECT_EQ(quadrantsSeen(canvas), c.expected);
    }
}

// Saves a drawn canvas, loads the file again and checks its size and one corner pixel, then checks
// that a path that cannot be written is reported as false.
TEST_F(RenderTest, SavesTheTargetScaledUpAsPng) {
    Node* root = Node::create();
    Sprite* s = Sprite::createWithSpriteFrame(quadrants());
    s->setAnchorPoint(Vec2::ZERO);
    root->addChild(s);
    canvas.draw(root);
    std::string path =
        (std::filesystem::temp_directory_path() / "purrzap_render_test.png").string();
    // Stops the test on failure, since the lines below need the file. The same goes for the null
    // check on the loaded surface before its size is read.
    ASSERT_TRUE(canvas.renderer().saveTargetPng(path, 3));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 64 * 3);
    EXPECT_EQ(back->h, 64 * 3);
    // The loaded file may come in another pixel layout. RGBA32 fixes the bytes as red, green,
    // blue, alpha on any machine, which the 4-byte step and the indexes 0 and 2 below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [rgba](int x, int y) {
        return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    };
    // Lower-left corner of the picture is blue (bottom-left quadrant), three pixels per point.
    const Uint8* p = pixel(0, 64 * 3 - 1);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[2], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
    EXPECT_FALSE(canvas.renderer().saveTargetPng("/nonexistent-dir/x.png", 1));
}

// A setup for a 20x10 sprite at (100, 50) with its expected bounding box in the parent's space,
// and one point given both outside and inside the sprite.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    bool flipX;
    Rect box;
    Vec2 world;     // a world point...
    Vec2 nodePoint; // ...and where it lies in the sprite
};

// Compares geometry without drawing. For the clockwise case, (100, 45) is 5 below the centre;
// undoing the turn makes that 5 to the right, so the node point is (10 + 5, 5) = (15, 5). A flip
// changes the picture alone, while a negative scale also mirrors the node's coordinates.
TEST_F(RenderTest, BoundingBoxAndNodeSpaceFollowAnchorScaleRotationAndFlip) {
    const BoxCase cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, false, {90, 45, 20, 10}, {100, 50}, {10, 5}},
        {"corner anchor", {0, 0}, 1, 1, 0, false, {100, 50, 20, 10}, {101, 51}, {1, 1}},
        {"scaled", {0.5f, 0.5f}, 2, 2, 0, false, {80, 40, 40, 20}, {110, 50}, {15, 5}},
        {"turned clockwise", {0.5f, 0.5f}, 1, 1, 90, false, {95, 40, 10, 20}, {100, 45}, {15, 5}},
        {"mirrored by scale", {0.5f, 0.5f}, -1, 1, 0, false, {90, 45, 20, 10}, {105, 50}, {5, 5}},
        {"flip keeps geometry", {0.5f, 0.5f}, 1, 1, 0, true, {90, 45, 20, 10}, {105, 50}, {15, 5}},
    };
    Texture* t = PixelCanvas::makeTexture(std::vector<std::string>(10, std::string(20, 'W')));
    SpriteFrame* frame = SpriteFrame::create(t, Rect(0, 0, 20, 10), false, Vec2(), Size(20, 10));
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        // Moved off the origin so that parent space and world space differ: the box must not
        // contain this shift, while the point conversion must take it into account.
        parent->setPosition(5, 5);
        Sprite* s = Sprite::createWithSpriteFrame(frame);
        s->setAnchorPoint(c.anchor);
        s->setPosition(100, 50);
        s->setScale(c.scaleX, c.scaleY);
        s->setRotation(c.rotation);
        s->setFlippedX(c.flipX);
        parent->addChild(s);
        Rect box = s->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
        // The table's points are written relative to the parent, so its position is added to make
        // real world points.
        Vec2 local = s->convertToNodeSpace(c.world + Vec2(5, 5));
        EXPECT_NEAR(local.x, c.nodePoint.x, 1e-3);
        EXPECT_NEAR(local.y, c.nodePoint.y, 1e-3);
    }
}

} // namespace

// Mixes tinted and white sprites that are upright, turned by 90 degrees and turned by 30. White
// ones follow tinted ones, so a tint left on the shared texture would colour them.
TEST_F(RenderTest, SpritesOfOneSheetEachKeepTheirOwnTintWhateverWasDrawnBefore) {
    // One texture under every sprite: a tint set for one draw must not leak into the next.
    SpriteFrame* white = solid('W', 8);
    Node* root = Node::create();
    // All sprites get the same z, so they are drawn in the order of the calls, and the expected
    // string follows that order too.
    auto place = [&](float x, float y, Color3B color, float rotation) {
        Sprite* s = Sprite::createWithSpriteFrame(white);
        s->setPosition(x, y);
        s->setColor(color);
        s->setRotation(rotation);
        root->addChild(s);
    };
    place(8, 8, {255, 0, 0}, 0);
    place(24, 8, {255, 255, 255}, 0);
    place(40, 8, {0, 0, 255}, 30);
    place(56, 8, {255, 255, 255}, 0);
    place(8, 40, {0, 255, 0}, 90);
    place(24, 40, {255, 255, 255}, 30);
    place(40, 40, {255, 255, 255}, 90);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        canvas.draw(root);
        EXPECT_EQ(
            std::string({canvas.letterAt(8, 8), canvas.letterAt(24, 8), canvas.letterAt(40, 8),
                         canvas.letterAt(56, 8), canvas.letterAt(8, 40), canvas.letterAt(24, 40),
                         canvas.letterAt(40, 40)}),
            "RWBWGWW");
    }
}

// Checks that prepareForDrawing() only notes a texture and that the upload comes with the next
// frame, even if nothing in that frame uses it.
TEST_F(RenderTest, ATexturePreparedAtSetUpIsUploadedAsTheNextFrameBegins) {
    Texture* prepared = PixelCanvas::makeTexture({"RR", "RR"});
    Texture* other = PixelCanvas::makeTexture({"GG", "GG"});
    // These references keep both textures alive through the drain below, and the release() calls
    // at the end balance them.
    prepared->retain();
    other->retain();
    // Prepared and gone before any frame: nothing is left to upload.
    PixelCanvas::makeTexture({"BB", "BB"})->prepareForDrawing();
    AutoreleasePool::getInstance().drain();
    prepared->prepareForDrawing();
    SDL_Renderer* sdl = canvas.renderer().sdlRenderer();
    EXPECT_FALSE(prepared->isMadeFor(sdl));
    // An empty node draws nothing, so an upload seen afterwards can come only from the earlier
    // request.
    canvas.draw(Node::create());
    EXPECT_TRUE(prepared->isMadeFor(sdl));
    EXPECT_FALSE(other->isMadeFor(sdl)) << "only what was asked for is uploaded";
    prepared->release();
    other->release();
}

// The whole picture as letters, row by row from the top.
std::string lettersOf(const PixelCanvas& c, int w, int h) {
    // w and h must not exceed the canvas, because at() does not check its index. Colours outside
    // the palette all become '?', so two pictures that differ only in such colours compare equal.
    std::string all;
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            all += c.letterAt(x, y);
    return all;
}

// Follows pictureChanged() through an unchanged frame, a move, a removal, new tints and a forced
// redraw, reading pixels along the way to see that the target agrees.
TEST_F(RenderTest, AFrameLikeTheLastIsNotDrawnAgainAndOneThatDiffersIsDrawnWhole) {
    Node* root = Node::create();
    Sprite* red = Sprite::createWithSpriteFrame(solid('R', 4));
    Sprite* green = Sprite::createWithSpriteFrame(solid('G', 4));
    red->setPosition(10, 10);
    green->setPosition(30, 10);
    root->addChild(red);
    root->addChild(green);
    Renderer& r = canvas.renderer();
    canvas.draw(root);
    EXPECT_TRUE(r.pictureChanged()) << "the first frame";
    std::string first = lettersOf(canvas, 64, 64);
    canvas.draw(root);
    EXPECT_FALSE(r.pictureChanged());
    EXPECT_EQ(lettersOf(canvas, 64, 64), first) << "the target keeps the picture";

    green->setPosition(40, 10);
    canvas.draw(root);
    EXPECT_TRUE(r.pictureChanged());
    EXPECT_EQ(canvas.letterAt(30, 10), '.');
    EXPECT_EQ(canvas.letterAt(40, 10), 'G');
    EXPECT_EQ(canvas.letterAt(10, 10), 'R') << "what did not move is drawn again too";

    // The same draws as far as they go, but one fewer: the gone sprite goes from the picture.
    green->removeFromParent();
    canvas.draw(root);
    EXPECT_TRUE(r.pictureChanged());
    EXPECT_EQ(canvas.letterAt(40, 10), '.');
    EXPECT_EQ(canvas.letterAt(10, 10), 'R');

    // Tinting multiplies each channel: red (255, 0, 0) under (255, 0, 255) stays (255, 0, 0). The
    // pixels are the same as before, yet the frame counts as changed, because the tint is part of
    // what is compared.
    red->setColor({255, 0, 255});
    canvas.draw(root);
    EXPECT_TRUE(r.pictureChanged()) << "a new tint";
    EXPECT_EQ(canvas.letterAt(10, 10), 'R') << "red under a tint that keeps red";
    red->setColor({0, 255, 255});
    canvas.draw(root);
    EXPECT_TRUE(r.pictureChanged());
    EXPECT_EQ(canvas.letterAt(10, 10), '.') << "red under a tint without red";

    // Nothing in the tree has changed since the last draw, so only this call makes the next frame
    // count as new.
    r.forgetPicture();
    canvas.draw(root);
    EXPECT_TRUE(r.pictureChanged());
}

// A software renderer mirrors, stretches, turns and tints from copies of the textures made for
// the purpose, a band of rows a frame for large ones: the picture is the same before and after
// they are made, and once made a frame of them allocates nothing.
TEST_F(RenderTest, MirroredTintedStretchedAndTurnedSpritesLookTheSameOnceTheirCopiesAreMade) {
    // Large enough (128 by 128) that its copies are filled in over several frames.
    std::vector<std::string> rows(128, std::string(128, 'W'));
    // The left half becomes red above green and the right half stays white, so frames cut across x
    // = 64 show two colours.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 64; ++x)
            rows[y][x] = y < 64 ? 'R' : 'G';
    Texture* sheet = PixelCanvas::makeTexture(rows);
    auto frame = [sheet](float x, float y, float w, float h) {
        return SpriteFrame::create(sheet, Rect(x, y, w, h), false, Vec2(), Size(w, h));
    };
    Node* root = Node::create();
    auto add = [root](SpriteFrame* f, float x, float y) {
        Sprite* s = Sprite::createWithSpriteFrame(f);
        s->setAnchorPoint({0, 0});
        s->setPosition(x, y);
        root->addChild(s);
        return s;
    };
    add(frame(0, 0, 8, 4), 2, 2);                          // plain: top-left is red
    // Columns 60 to 63 are red and 64 to 67 white; flipped, white comes first, hence "WR" below.
    add(frame(60, 0, 8, 4), 2, 10)->setFlippedX(true);     // mirrored: red, white swapped
    add(frame(64, 0, 8, 4), 2, 18)->setColor({0, 0, 255}); // white tinted blue
    add(frame(0, 0, 1, 1), 14, 2)->setScale(6, 3);         // a stretched pixel
    add(frame(0, 0, 3, 2), 24, 2)->setScaleX(4.0f / 3.0f); // a pixel wider than it is: 4 wide
    Sprite* turned = add(frame(0, 64, 6, 6), 40, 40);      // green, turned freely
    turned->setRotation(30);
    Renderer& r = canvas.renderer();
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        // Without this, an unchanged frame would not be drawn again, and the later rounds would
        // just read the first picture back.
        r.forgetPicture();
        canvas.draw(root);
        seen.push_back(lettersOf(canvas, 64, 64));
    }
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], seen[0]) << "frame " << i;
    EXPECT_EQ(std::string({canvas.letterAt(2, 2), canvas.letterAt(9, 2)}), "RR");
    EXPECT_EQ(std::string({canvas.letterAt(2, 10), canvas.letterAt(9, 10)}), "WR");
    EXPECT_EQ(canvas.letterAt(2, 18), 'B');
    // One pixel scaled by 6 and 3 covers x 14 to 19 and y 2 to 4, so 20 is the first dark column.
    EXPECT_EQ(std::string({canvas.letterAt(14, 2), canvas.letterAt(19, 4), canvas.letterAt(20, 2)}),
              "RR.");
    EXPECT_EQ(std::string({canvas.letterAt(24, 2), canvas.letterAt(27, 3), canvas.letterAt(28, 2)}),
              "RR.");
    EXPECT_EQ(canvas.letterAt(42, 42), 'G');
    // Runs the frame by hand instead of through canvas.draw(), which also reads the pixels back
    // into a vector and would mix that into the count. The picture is forgotten first so that the
    // sprites are really drawn.
    long made = countAllocations([&] {
        r.forgetPicture();
        r.beginFrame();
        root->visit(r, AffineTransform::IDENTITY);
        r.endFrame();
    });
    EXPECT_EQ(made, 0);
}
