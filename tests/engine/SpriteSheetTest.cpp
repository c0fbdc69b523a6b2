/*
 * Writes small property-list sheets and PNG files into a temporary folder, loads them through the
 * sprite frame cache and checks the frames, the textures and the problems reported. The helpers
 * glue XML together from fragments, so a test can spoil exactly one part of an otherwise good
 * sheet. The cache and the file utilities are shared by the whole process, so the fixture points
 * the search paths at its own folder before each test and puts everything back afterwards.
 */
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The body is pasted in as it is, without escaping or checks, which is what lets tests pass in
// malformed frames.
std::string frameEntry(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}

std::string sheet(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// A frame that is both trimmed and rotated. The rectangle reads as {{x, y}, {width, height}}, here
// 6x3 at (2, 4), cut from a 10x9 picture.
const std::string format2Frame =
    "<key>frame</key><string>{{2,4},{6,3}}</string><key>offset</key><string>{1,-2}</string>"
    "<key>rotated</key><true/><key>sourceSize</key><string>{10,9}</string>";
// The same four facts under the other set of key names, with spaces inside the braces that the
// reader has to accept.
const std::string format3Frame =
    "<key>textureRect</key><string>{{ 0, 0 }, { 4, 4 }}</string><key>spriteOffset</key>"
    "<string>{0,0}</string><key>textureRotated</key><false/><key>spriteSourceSize</key>"
    "<string>{4,4}</string>";

class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Tests within one process reuse the name, which works because TearDown() removes the
        // folder.
        dir = fs::temp_directory_path() / ("purrzap_sheets_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sub");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (dir / "sub" / "art.png").c_str()), 0);
        // One image lies beside the sheets in "sub" and one at the top, so tests can tell a
        // texture found next to its sheet from one found in the search folder itself.
        ASSERT_EQ(IMG_SavePNG(s, (dir / "loose.png").c_str()), 0);
        SDL_FreeSurface(s);
        saved = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir.string()});
        FileUtils::getInstance()->clearMissing();
    }
    // The cache goes first so that it gives up its frames before the pool is drained. The file
    // utilities object lives on, so its search paths and its list of missing files have to be
    // reset by hand.
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        AutoreleasePool::getInstance().drain();
        Director::destroyInstance();
        FileUtils::getInstance()->setSearchPaths(saved);
        FileUtils::getInstance()->clearMissing();
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk when write() returns. A folder named in the path must already exist.
        std::ofstream(dir / name) << text;
    }

    fs::path dir;
    std::vector<std::string> saved;
};

TEST_F(SpriteSheetTest, ReadsBothFormatsWithRotatedAndTrimmedFramesAndFindsTheTextureBesideIt) {
    // The sheet declares format 2 yet also holds a frame with the format 3 key names, so the names
    // must be recognised frame by frame. The texture is named without its folder.
    write("sub/heroes.plist",
          sheet(frameEntry("tom1", format2Frame) + frameEntry("tom2", format3Frame),
                "<key>format</key><integer>2</integer><key>textureFileName</key>"
                "<string>art.png</string>"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sub/heroes"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sub/heroes.plist"));
    // Loading again under the name with its extension succeeds and adds no duplicates, as the
    // count of 2 shows.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sub/heroes.plist"));
    EXPECT_EQ(cache->frameCount(), 2u);

    SpriteFrame* tom1 = cache->getSpriteFrameByName("tom1");
    ASSERT_NE(tom1, nullptr);
    EXPECT_EQ(tom1->getRect(), Rect(2, 4, 6, 3));
    EXPECT_TRUE(tom1->isRotated());
    EXPECT_EQ(tom1->getOffset(), Vec2(1, -2));
    EXPECT_EQ(tom1->getOriginalSize(), Size(10, 9));
    EXPECT_EQ(tom1->getTexture()->getPixelSize(), Size(16, 16));
    SpriteFrame* tom2 = cache->getSpriteFrameByName("tom2");
    ASSERT_NE(tom2, nullptr);
    EXPECT_FALSE(tom2->isRotated());
    EXPECT_EQ(tom2->getRect(), Rect(0, 0, 4, 4));
    EXPECT_TRUE(FileUtils::getInstance()->getMissing().empty());

    // Unused frames go; a sheet with none left can be loaded again.
    tom1->retain();
    // The test's own retain() marks tom1 as in use. Nothing else holds tom2, so it goes, and the
    // tom2 pointer must not be used from here on.
    cache->removeUnusedSpriteFrames();
    EXPECT_TRUE(cache->hasSpriteFrame("tom1"));
    EXPECT_FALSE(cache->hasSpriteFrame("tom2"));
    // Asking for the sheet again brings back the frames it lost.
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sub/heroes"));
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sub/heroes"));
    EXPECT_TRUE(cache->hasSpriteFrame("tom2"));
    cache->removeUnusedSpriteFrames();
    EXPECT_FALSE(cache->hasSpriteFrame("tom2"));
    // With the test's reference gone, the next clean-up removes tom1 as well and empties the
    // sheet. The tom1 pointer is finished with here.
    tom1->release();
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->frameCount(), 0u);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sub/heroes"));
    EXPECT_TRUE(cache->addSpriteFramesWithFile("sub/heroes"));
    EXPECT_EQ(cache->frameCount(), 2u);
}

TEST_F(SpriteSheetTest, MissingSheetsAndFramesAreReportedByName) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->addSpriteFramesWithFile("nowhere"));
    // Asks a second time on purpose: the list below must hold the sheet once, with its extension
    // added and its kind in front.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("nowhere"));
    EXPECT_EQ(cache->getSpriteFrameByName("ghost1"), nullptr);
    EXPECT_EQ(FileUtils::getInstance()->getMissing(),
              (std::vector<std::string>{"sheet nowhere.plist", "frame ghost1"}));
}

TEST_F(SpriteSheetTest, MalformedSheetsAddNothingAndSayWhatIsWrong) {
    // Valid metadata whose texture exists, so a sheet built on it can fail only because of its
    // frames.
    const std::string meta = "<key>format</key><integer>3</integer><key>realTextureFileName</key>"
                             "<string>loose.png</string>";
    // Puts a good frame beside the bad one. A frame count of 0 afterwards proves that a sheet is
    // taken whole or not at all.
    auto broken = [&](const std::string& body) {
        return sheet(frameEntry("good", format3Frame) + frameEntry("bad", body), meta);
    };
    struct Case {
        const char* name;
        std::string xml;
        const char* problem;
    };
    // The path "sub/../../loose.png" goes into sub, back out and then one level above the search
    // folder. The absolute path names an image that does exist in that folder, and it must be
    // refused all the same.
    const Case cases[] = {
        {"not XML", "<plist><dict><key>frames", "bad XML"},
        {"no plist", "<html/>", "not a property list"},
        {"no metadata", "<plist><dict><key>frames</key><dict/></dict></plist>", "missing metadata"},
        {"no format", sheet("", "<key>textureFileName</key><string>loose.png</string>"),
         "missing metadata/format"},
        {"old format", sheet("", "<key>format</key><integer>1</integer>"), "unsupported format"},
        {"no frames", "<plist><dict><key>metadata</key><dict>" + meta + "</dict></dict></plist>",
         "missing frames"},
        {"bad rectangle",
         broken("<key>frame</key><string>{{1,2},{x,4}}</string><key>offset</key><string>{0,0}"
                "</string><key>sourceSize</key><string>{4,4}</string>"),
         "bad rectangle"},
        {"rectangle with three numbers",
         broken("<key>frame</key><string>{{1,2},{4}}</string><key>offset</key><string>{0,0}"
                "</string><key>sourceSize</key><string>{4,4}</string>"),
         "bad rectangle"},
        {"no offset",
         broken("<key>frame</key><string>{{1,2},{3,4}}</string><key>sourceSize</key>"
                "<string>{4,4}</string>"),
         "missing offset"},
        {"negative size",
         broken("<key>frame</key><string>{{1,2},{3,4}}</string><key>offset</key><string>{0,0}"
                "</string><key>sourceSize</key><string>{-4,4}</string>"),
         "bad source size"},
        {"no rectangle", broken("<key>offset</key><string>{0,0}</string>"), "missing frame"},
        {"rotated not a flag", broken(format3Frame + "<key>rotated</key><string>yes</string>"),
         "bad rotated flag"},
        {"texture above the asset folders",
         sheet(frameEntry("good", format3Frame),
               "<key>format</key><integer>2</integer><key>textureFileName</key>"
               "<string>sub/../../loose.png</string>"),
         "outside the asset folders"},
        {"texture by absolute path",
         sheet(frameEntry("good", format3Frame),
               "<key>format</key><integer>2</integer><key>textureFileName</key>"
               "<string>" +
                   (dir / "loose.png").string() + "</string>"),
         "outside the asset folders"},
        {"missing texture",
         sheet(frameEntry("good", format3Frame),
               "<key>format</key><integer>2</integer><key>textureFileName</key>"
               "<string>gone.png</string>"),
         "texture \"gone.png\" not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest can capture stderr only once at a time, so each capture is ended before the next
        // case begins.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithData(c.xml, "broken"));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("broken.plist"), std::string::npos) << err;
        EXPECT_NE(err.find(c.problem), std::string::npos) << err;
        // One line break means one message per broken sheet, so a single fault does not set off a
        // string of follow-up errors.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(SpriteFrameCache::getInstance()->frameCount(), 0u);
    }
    // The same sheet on disk is reported once and stays unloaded.
    write("broken.plist", cases[0].xml);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("broken"));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("broken"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(SpriteSheetTest, AnImageInAnEarlierFolderReplacesTheSheetsTexture) {
    write("sub/heroes.plist",
          sheet(frameEntry("tom1", format2Frame),
                "<key>format</key><integer>2</integer><key>textureFileName</key>"
                "<string>art.png</string>"));
    // Repeats the "sub" folder but holds only the image, so the sheet still comes from the first
    // folder and just its texture is replaced.
    fs::path replacement = dir / "replacement";
    fs::create_directories(replacement / "sub");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (replacement / "sub" / "art.png").c_str()), 0);
    SDL_FreeSurface(s);
    // Passing true puts the folder ahead of the existing one. The 8x4 image differs in size from
    // the 16x16 original, which shows which of them was loaded.
    FileUtils::getInstance()->addSearchPath(replacement.string(), true);

    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sub/heroes"));
    SpriteFrame* tom1 = SpriteFrameCache::getInstance()->getSpriteFrameByName("tom1");
    ASSERT_NE(tom1, nullptr);
    EXPECT_EQ(tom1->getTexture()->getPixelSize(), Size(8, 4));
}

TEST_F(SpriteSheetTest, StrictAssetsDecodeTheTextureWhenTheSheetLoads) {
    // Overwrites the image with text. The file can still be found, so only decoding it can fail.
    write("loose.png", "not a picture at all");
    const std::string xml = sheet(frameEntry("good", format3Frame),
                                  "<key>format</key><integer>2</integer><key>textureFileName</key>"
                                  "<string>loose.png</string>");
    FileUtils::getInstance()->setStrictAssets(true);
    testing::internal::CaptureStderr();
    SpriteFrameCache::getInstance()->addSpriteFramesWithData(xml, "pictures");
    std::string said = testing::internal::GetCapturedStderr();
    // Switched back here because TearDown() does not reset it, and the setting would otherwise
    // reach later tests.
    FileUtils::getInstance()->setStrictAssets(false);
    EXPECT_EQ(FileUtils::getInstance()->getBroken(), std::vector<std::string>{"image loose.png"});
    EXPECT_NE(said.find("\"loose.png\" cannot be read"), std::string::npos) << said;
}

} // namespace
