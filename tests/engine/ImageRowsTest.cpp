// Sheets read a band of rows at a time, and textures got ready ahead a slice a frame.
#include "PixelCanvas.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ImageRows.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

class ImageRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("purrzap-imagerows-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        AutoreleasePool::getInstance().drain();
        // The director and the list of missing files outlive a single test, so both are reset for
        // the next one.
        Director::destroyInstance();
        FileUtils::getInstance()->clearMissing();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A PNG of `w` by `h` with a different colour in every pixel, `bits` 24 or 32 a pixel.
    std::string writePng(const std::string& name, int w, int h, int bits) {
        Uint32 format = bits == 32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, bits, format);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are stepped by pitch, not width, because SDL may pad them: 37 pixels of 3
                // bytes are 111 bytes, stored as 112.
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * (bits / 8);
                // Values wrap at 256, so column 37 gives 259 - 256 = 3. As 7 and 5 are odd, red
                // and green together still differ for every pixel up to 256 by 256.
                p[0] = static_cast<Uint8>(x * 7);
                p[1] = static_cast<Uint8>(y * 5);
                p[2] = static_cast<Uint8>(x + y);
                if (bits == 32) p[3] = static_cast<Uint8>((x * y) % 256);
            }
        std::string path = (dir / name).string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }
    static std::vector<Uint8> rgbaOf(SDL_Surface* s) {
        // Bringing both pictures to one format and copying just w * 4 bytes a row keeps pixel
        // layout and row padding out of the comparison.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        std::vector<Uint8> bytes;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            bytes.insert(bytes.end(), row, row + rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return bytes;
    }

    std::filesystem::path dir;
};

TEST_F(ImageRowsTest, APngReadABandAtATimeIsThePictureTheImageLibraryReadsWhole) {
    for (int bits : {32, 24}) {
        SCOPED_TRACE(bits);
        std::string path = writePng("p" + std::to_string(bits) + ".png", 37, 23, bits);
        ImageRows rows;
        std::string error;
        ASSERT_TRUE(rows.open(path, error)) << error;
        EXPECT_EQ(rows.width(), 37);
        EXPECT_EQ(rows.height(), 23);
        int bands = 0;
        while (!rows.done()) {
            ASSERT_TRUE(rows.read(5, error)) << error;
            ++bands;
        }
        // Four bands of 5 rows leave 3, so the last read asks for more rows than remain and must
        // still succeed.
        EXPECT_EQ(bands, 5) << "23 rows, 5 at a time";
        SDL_Surface* mine = rows.takeSurface();
        SDL_Surface* whole = IMG_Load(path.c_str());
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(rgbaOf(mine), rgbaOf(whole));
        // takeSurface hands the surface over, so the test frees it just like the one from
        // IMG_Load.
        SDL_FreeSurface(mine);
        SDL_FreeSurface(whole);
    }
}

TEST_F(ImageRowsTest, ABrokenOrCutShortPictureSaysWhatIsWrong) {
    std::string path = writePng("cut.png", 64, 64, 32);
    std::string bytes;
    {
        // The inner block closes the file before the next one rewrites it.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // A PNG's signature and header come first, so half the file still opens and the damage
        // shows only while rows are read.
        out << bytes.substr(0, bytes.size() / 2);
    }
    ImageRows cut;
    std::string error;
    ASSERT_TRUE(cut.open(path, error)) << "the header is whole";
    bool ok = true;
    // Stops at the first failed read or at the end. A reader that took the cut file for complete
    // would leave ok true and fail the check below.
    while (ok && !cut.done())
        ok = cut.read(8, error);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("broken"), std::string::npos) << error;

    std::string text = (dir / "text.png").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before open
    // reads it.
    std::ofstream(text) << "not a picture";
    ImageRows notPng;
    EXPECT_FALSE(notPng.open(text, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ImageRowsTest, ATextureAskedForAheadIsReadAndMadeABandAFrameOrAtOnceWhenNeeded) {
    std::string path = writePng("sheet.png", 40, 30, 32);
    Texture* ahead = Texture::forPath(path, "sheet.png");
    // Holds the texture through the test; the matching release is at the end.
    ahead->retain();
    EXPECT_EQ(Texture::forPath(path, "sheet.png"), ahead) << "one texture per file while held";
    ahead->prepareAhead();
    // Ten rows a slice.
    Texture::readAhead(400);
    // At 40 pixels wide, 400 pixels are ten of the 30 rows, so the pixels are complete only after
    // the third call.
    EXPECT_FALSE(ahead->hasPixels());
    Texture::readAhead(400);
    Texture::readAhead(400);
    EXPECT_TRUE(ahead->hasPixels());

    PixelCanvas canvas;
    SDL_Renderer* sdl = canvas.renderer().sdlRenderer();
    Texture::makePreparedTextures(sdl, 400);
    EXPECT_FALSE(ahead->isMadeFor(sdl)) << "a third of it made";
    // These 800 pixels are the remaining 20 rows.
    Texture::makePreparedTextures(sdl, 800);
    EXPECT_TRUE(ahead->isMadeFor(sdl));

    // Asked for now after a start ahead: the rest is read at once.
    std::string other = writePng("other.png", 40, 30, 32);
    Texture* now = Texture::forPath(other, "other.png");
    now->retain();
    now->prepareAhead();
    Texture::readAhead(400);
    now->prepareForDrawing();
    EXPECT_TRUE(now->hasPixels());
    // A budget of one pixel is less than a row, so the texture can be finished here only because
    // prepareForDrawing exempts it from slicing.
    Texture::makePreparedTextures(sdl, 1);
    EXPECT_TRUE(now->isMadeFor(sdl)) << "what a screen's set-up asked for is made whole";
    ahead->release();
    now->release();
}

} // namespace
