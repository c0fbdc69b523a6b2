/*
 * Checks that a clip gives its pictures at the right times, that unusable clips are refused, and
 * that video and share requests reach the desktop activity and are answered. The Video fixture
 * makes a half-second clip with ffmpeg, and HeadlessActivity adds a search path to it and counters
 * for the answers. A request goes through JavaBridge to the living DesktopActivity, Director
 * frames let time pass, and a registered native method then raises overs. Sharing without a hook
 * raises shares before the request returns.
 */
#include "MediaFixtures.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JavaBridge.h"
#include "engine/backend/sdl/VideoPlayer.h"
#include "engine/desktop/DesktopActivity.h"

#include <gtest/gtest.h>

using engine::DesktopActivity;
using engine::Director;
using engine::FileUtils;
using engine::JavaBridge;
using engine::VideoPlayer;

namespace {

// JNI notation for the arguments and result: one String here, two below, both returning void.
const char* const playVideoSignature = "(Ljava/lang/String;)V";
const char* const sendTweetSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

class Video : public testing::Test {
protected:
    void SetUp() override {
        if (!MediaFixtures::haveFfmpeg()) GTEST_SKIP() << "no ffmpeg command to make fixtures";
        clip = media.video("clip.mp4", 0.5, 64, 48);
        ASSERT_FALSE(clip.empty());
    }
    MediaFixtures media;
    std::string clip;
};

TEST_F(Video, PicturesComeWhenTheirTimeIsDueUntilTheEnd) {
    std::string error;
    std::unique_ptr<VideoPlayer> video = VideoPlayer::open(clip, error);
    ASSERT_TRUE(video) << error;
    EXPECT_EQ(video->width(), 64);
    EXPECT_EQ(video->height(), 48);
    EXPECT_TRUE(video->advanceTo(0));
    EXPECT_EQ(video->framesShown(), 1);
    // A new picture is announced once; asking again before the next one gives false.
    EXPECT_TRUE(video->takeNewFrame());
    EXPECT_FALSE(video->takeNewFrame());
    // The test picture is colourful, not black.
    long lit = 0;
    for (uint8_t byte : video->pixels())
        lit += byte > 32;
    EXPECT_GT(lit, long(video->pixels().size() / 4));
    EXPECT_TRUE(video->advanceTo(0.2));
    EXPECT_EQ(video->framesShown(), 6); // pictures at 0, 0.04, ... 0.2
    EXPECT_FALSE(video->advanceTo(10));
    // Half a second at one picture per 0.04 s is 12.5 pictures, so both 12 and 13 pass: the
    // comparison adds 1 only when more than 12 were shown. With 11 or 14 it fails.
    EXPECT_EQ(video->framesShown(), 12 + (video->framesShown() > 12));
    EXPECT_TRUE(video->error().empty()) << video->error();
    std::optional<engine::PcmSound> sound = video->decodeSound(44100, 2);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 0.5, 0.05);
}

TEST_F(Video, CorruptOrMissingVideoIsRefusedWithAReason) {
    std::string files[] = {media.garbage("garbage.mp4"), media.truncated(clip, "cut.mp4", 400),
                           media.path("none.mp4")};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string error;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(VideoPlayer::open(file, error));
        // The reason belongs in error alone, so the decoder's own messages must not reach stderr.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(error.empty());
    }
}

// The activity as headless runs use it: no picture, an end after a set number of frames.
class HeadlessActivity : public Video {
protected:
    void SetUp() override {
        Video::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked again here.
        if (IsSkipped() || HasFatalFailure()) return;
        savedPaths = FileUtils::getInstance()->getSearchPaths();
        // With the fixture folder as the only search path, the name "clip" resolves to the clip
        // made above.
        FileUtils::getInstance()->setSearchPaths({media.dir()});
        FileUtils::getInstance()->clearMissing();
        JavaBridge::registerNativeMethod("VideoPlayerActivity", "onOver", [this] { ++overs; });
        JavaBridge::registerNativeMethod("AppActivity", "tweetWasSuccessful", [this] { ++shares; });
    }
    // The counting callbacks capture this fixture, so empty ones take their place before it is
    // destroyed. The search paths are global and are put back as well.
    void TearDown() override {
        JavaBridge::registerNativeMethod("VideoPlayerActivity", "onOver", [] {});
        JavaBridge::registerNativeMethod("AppActivity", "tweetWasSuccessful", [] {});
        FileUtils::getInstance()->setSearchPaths(savedPaths);
        FileUtils::getInstance()->clearMissing();
        Director::destroyInstance();
    }
    // The result tells whether a method took the call, not whether the video could be played: it
    // is true even for a missing video.
    static bool playVideo(const std::string& name) {
        return JavaBridge::callStaticVoidMethod("AppActivity", "playVideo", playVideoSignature,
                                                {name});
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i)
            Director::getInstance()->mainLoop(1.0f / 60);
    }
    std::vector<std::string> savedPaths;
    int overs = 0;
    int shares = 0;
};

// The 30th frame ends the video: overs is 0 after 29 and 1 after 30, and 60 more frames do not
// report it again.
TEST_F(HeadlessActivity, VideoEndsAfterItsFramesAndCallsTheNativeEntryOnce) {
    DesktopActivity activity(30);
    ASSERT_TRUE(playVideo("clip"));
    EXPECT_TRUE(activity.isVideoPlaying());
    EXPECT_EQ(activity.getLastVideo(), "clip");
    step(29);
    EXPECT_EQ(overs, 0);
    step(1);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(activity.isVideoPlaying());
    step(60);
    EXPECT_EQ(overs, 1);
}

TEST_F(HeadlessActivity, NoTimePassesForTheVideoWhileTheGameIsInTheBackground) {
    DesktopActivity activity(10);
    ASSERT_TRUE(playVideo("clip"));
    Director::getInstance()->stopAnimation();
    // Thirty frames end while the animation is stopped, three times the video's length, so
    // counting them would have ended it.
    for (int i = 0; i < 30; ++i)
        Director::getInstance()->endFrame();
    Director::getInstance()->startAnimation();
    EXPECT_EQ(overs, 0);
    step(10);
    EXPECT_EQ(overs, 1);
}

TEST_F(HeadlessActivity, ANewRequestReplacesTheOneInProgress) {
    DesktopActivity activity(10);
    ASSERT_TRUE(playVideo("clip"));
    step(5);
    // The second request starts the count again: 5 + 9 = 14 frames pass without an end, and the
    // tenth after the restart brings the only report.
    ASSERT_TRUE(playVideo("clip"));
    step(9);
    EXPECT_EQ(overs, 0);
    step(1);
    EXPECT_EQ(overs, 1);
}

TEST_F(HeadlessActivity, MissingVideoEndsAtOnceWithOneLine) {
    DesktopActivity activity(30);
    testing::internal::CaptureStderr();
    // The request is still accepted. The end is reported on the next frame, so the caller is never
    // called back in the middle of its own call.
    ASSERT_TRUE(playVideo("cutscene_99"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cutscene_99.mp4"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(overs, 0); // not from inside the request
    step(1);
    EXPECT_EQ(overs, 1);
}

TEST_F(HeadlessActivity, ShareTextGoesToStdoutThenTheSuccessEntry) {
    DesktopActivity activity;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(JavaBridge::callStaticVoidMethod(
        "AppActivity", "sendTweet", sendTweetSignature,
        {"I just scored 0.00m in Easy Survival in #Purrzap!", ""}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "I just scored 0.00m in Easy Survival in #Purrzap!\n");
    // With no hook set, success is reported during the request itself, so no frame has to be
    // stepped.
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(activity.getLastShare(), "I just scored 0.00m in Easy Survival in #Purrzap!");
}

// The page's share sheet answers later, so success is its to report, not the request's.
TEST_F(HeadlessActivity, ASharingHookTakesTheTextAndReportsSuccessItself) {
    DesktopActivity activity;
    std::vector<std::string> handed;
    // The hook replaces the printing as well as the immediate success report, while the activity
    // still remembers the text.
    activity.setSharing([&handed](const std::string& text) { handed.push_back(text); });
    testing::internal::CaptureStdout();
    ASSERT_TRUE(JavaBridge::callStaticVoidMethod("AppActivity", "sendTweet", sendTweetSignature,
                                                 {"I just scored 1.50m", ""}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(handed, std::vector<std::string>{"I just scored 1.50m"});
    EXPECT_EQ(shares, 0);
    EXPECT_EQ(activity.getLastShare(), "I just scored 1.50m");
}

// The inner block destroys the activity at once, and with it the methods it had registered, so
// later calls find no taker and return false.
TEST_F(HeadlessActivity, MethodsAreGoneWithTheActivity) {
    { DesktopActivity activity; }
    EXPECT_FALSE(playVideo("clip"));
    EXPECT_FALSE(JavaBridge::callStaticVoidMethod("AppActivity", "sendTweet", sendTweetSignature,
                                                  {"x", ""}));
}

} // namespace
