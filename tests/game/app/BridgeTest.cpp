// Videos and score sharing through the host bridge.
#include "app/CutsceneManager.h"
#include "app/TweetManager.h"

#include "engine/JavaBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the host's side of JavaBridge with lambdas that record their arguments, and checks what
// CutsceneManager and TweetManager send and what comes back. Requests go out to static methods
// registered under a class, a name and a signature; answers come in through callNativeMethod, so
// the tests that expect one call registerNativeEntries first. Watcher counts the finish callbacks
// it receives.
struct Watcher : CutsceneFinishedCallback {
    int finished = 0;
    void cutsceneFinished() override { ++finished; }
};

TEST(TweetManagerTest, TheShareTextNamesTheScoreInMetresAndTheDifficulty) {
    struct Case {
        float score;
        int difficulty;
        const char* text;
    };
    // The score is in hundredths of a metre and is cut, not rounded: 12345.9 is 123.459 m and
    // reads 123.45, where rounding would give 123.46. A difficulty above 2 reads as Hard, as the
    // case with 5 shows.
    const Case cases[] = {
        {0, 0, "I just scored 0.00m in Easy Survival in #Purrzap!"},
        {12345.9f, 1, "I just scored 123.45m in Medium Survival in #Purrzap!"},
        {999, 2, "I just scored 9.99m in Hard Survival in #Purrzap!"},
        {100, 5, "I just scored 1.00m in Hard Survival in #Purrzap!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TweetManager::shareText(c.score, c.difficulty), c.text);
}

TEST(TweetManagerTest, TheHostGetsTheTextAndAnEmptyFileNameAndReportsSuccessBack) {
    CutsceneManager::registerNativeEntries();
    std::vector<std::string> got;
    engine::JavaBridge::registerStaticMethod(
        "AppActivity", "sendTweet", "(Ljava/lang/String;Ljava/lang/String;)V",
        [&got](const std::vector<std::string>& args) {
            got = args;
            // The host answers from inside the request, so the flag is already set when tweetScore
            // returns and no frame has to pass.
            engine::JavaBridge::callNativeMethod("AppActivity", "tweetWasSuccessful");
        });
    // The flag is static and keeps its value between tests; without the reset an earlier success
    // could pass for this one.
    TweetManager::successfulTweet = false;
    TweetManager::getInstance()->tweetScore(250, 0);
    EXPECT_EQ(got,
              (std::vector<std::string>{"I just scored 2.50m in Easy Survival in #Purrzap!", ""}));
    EXPECT_TRUE(TweetManager::successfulTweet);
}

TEST(CutsceneManagerTest, AVideoEndReachesTheLastRequesterEvenAfterItsScreenIsGone) {
    CutsceneManager::registerNativeEntries();
    std::vector<std::string> played;
    engine::JavaBridge::registerStaticMethod(
        "AppActivity", "playVideo", "(Ljava/lang/String;)V",
        [&played](const std::vector<std::string>& args) { played.push_back(args.at(0)); });
    Watcher first;
    auto second = std::make_unique<Watcher>();
    Watcher* secondSeen = second.get();
    // Two requests follow each other with no end in between. The second takes the first one's
    // place, so the single onOver below reaches `second` and leaves the count of `first` at 0.
    CutsceneManager::playCutscene("cutscene_3", "mp4", &first);
    CutsceneManager::playSplash(second.get());
    // The host gets the bare name; the "mp4" given to playCutscene is not among the arguments.
    EXPECT_EQ(played, (std::vector<std::string>{"cutscene_3", "splash"}));
    engine::JavaBridge::callNativeMethod("VideoPlayerActivity", "onOver");
    EXPECT_EQ(first.finished, 0);
    EXPECT_EQ(secondSeen->finished, 1);
}

TEST(CutsceneManagerTest, AMissingHostMethodDoesNothing) {
    // Class, name and signature together pick the method, so they have to match the registrations
    // of the tests above, which would otherwise still answer.
    engine::JavaBridge::unregisterStaticMethod("AppActivity", "playVideo", "(Ljava/lang/String;)V");
    engine::JavaBridge::unregisterStaticMethod("AppActivity", "sendTweet",
                                               "(Ljava/lang/String;Ljava/lang/String;)V");
    Watcher w;
    CutsceneManager::playCutscene("cutscene_1", "mp4", &w);
    TweetManager::getInstance()->tweetScore(1, 1);
    // A video that cannot be played is not reported as finished either, so a requester gets no
    // callback to go on from.
    EXPECT_EQ(w.finished, 0);
    // The bridge does tell its caller that the method is missing, by returning false; the two
    // managers above take that quietly.
    EXPECT_FALSE(engine::JavaBridge::callStaticVoidMethod("AppActivity", "playVideo",
                                                          "(Ljava/lang/String;)V", {"x"}));
}

} // namespace
