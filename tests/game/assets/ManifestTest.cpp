// The asset manifest reader: what the generator and the pack tests read assets/manifest with.

#include "tools/assetgen/Manifest.h"

#include <gtest/gtest.h>

// Feeds short manifest texts to the parser and checks either the fields it fills or the message it
// hands back. One text mixes the kinds of entry and must parse whole; a table of bad ones must be
// refused, with the line counted from 1. The reader that takes a path is tried on one that does
// not exist, so no test needs a file on disk.
TEST(ManifestTest, ReadsEveryKindOfEntryWithQuotedWords) {
    Manifest m;
    std::string error;
    ASSERT_TRUE(m.parse("# a comment\n"
                        "sheet sprite_test\n"
                        "frame tomWalk 8 48x45 person who=tom text=\"ZONE 1: SUBURBS\" # tail\n"
                        "sound sfx_a.m4a\nmusic music_b.m4a\n"
                        "font font_taile.ttf DejaVuSans.ttf fonts.LICENSE\n"
                        "lettering dejavu/DejaVuSans-Bold.ttf fonts-dejavu.LICENSE\n"
                        "video splash.mp4 \"PURR ZAP\"\n",
                        error))
        << error;
    // ASSERT rather than EXPECT, since the next line indexes sheets[0] unchecked; the at() calls
    // below throw on an empty list instead.
    ASSERT_EQ(m.sheets.size(), 1u);
    const FrameEntry& f = m.sheets[0].frames.at(0);
    EXPECT_EQ(f.baseName, "tomWalk");
    EXPECT_EQ(f.count, 8);
    EXPECT_EQ(f.width, 48);
    EXPECT_EQ(f.height, 45);
    EXPECT_EQ(f.get("text"), "ZONE 1: SUBURBS");
    EXPECT_EQ(m.sounds.at(0), "sfx_a.m4a");
    EXPECT_EQ(m.music.at(0), "music_b.m4a");
    EXPECT_EQ(m.fonts.at(0).licence, "fonts.LICENSE");
    EXPECT_EQ(m.lettering, "dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(m.letteringLicence, "fonts-dejavu.LICENSE");
    EXPECT_EQ(m.videos.at(0).title, "PURR ZAP");
}

TEST(ManifestTest, AMalformedLineIsNamedWithItsProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"frame a 1 2x2 fill", "manifest line 1: frame before any sheet"},
        {"sheet s\nframe a x 2x2 fill", "manifest line 2: frame count 'x' is not a number"},
        {"sheet s\nframe a 0 2x2 fill", "manifest line 2: frame count of a is below 1"},
        {"sheet s\nframe a 1 2by2 fill", "manifest line 2: size '2by2' is not WxH within 2048"},
        {"sheet s\nframe a 1 4096x2 fill", "manifest line 2: size '4096x2' is not WxH within 2048"},
        {"sheet s\nframe a 1 2x2", "manifest line 2: a frame needs a base name, a count, a size "
                                   "and an art"},
        {"sheet s\nframe a 1 2x2 fill colour", "manifest line 2: 'colour' is not key=value"},
        {"sound beep.wav", "manifest line 1: a sound line names one .m4a file"},
        {"font font_taile.ttf", "manifest line 1: a font line gives the file, its source and "
                                "licence"},
        {"picture logo.png", "manifest line 1: unknown entry 'picture'"},
    };
    // A new Manifest and error for each case keep one failure from leaking into the next.
    for (const Case& c : cases) {
        Manifest m;
        std::string error;
        EXPECT_FALSE(m.parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ManifestTest, AMissingManifestSaysSo) {
    Manifest m;
    std::string error;
    EXPECT_FALSE(m.load("/nonexistent/manifest", error));
    EXPECT_EQ(error, "/nonexistent/manifest: cannot be read");
}
