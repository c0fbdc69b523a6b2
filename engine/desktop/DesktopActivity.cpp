#include "engine/desktop/DesktopActivity.h"

#include "engine/FileUtils.h"
#include "engine/JavaBridge.h"
#include "engine/Node.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

namespace {
const char* const hostClass = "AppActivity";
const char* const playVideoSignature = "(Ljava/lang/String;)V";
const char* const sendTweetSignature = "(Ljava/lang/String;Ljava/lang/String;)V";
} // namespace

DesktopActivity::DesktopActivity(long frames) : headlessFrames(frames < 1 ? 1 : frames) {
    JavaBridge::registerStaticMethod(hostClass, "playVideo", playVideoSignature,
                                     [this](const std::vector<std::string>& args) {
                                         playVideo(args.empty() ? std::string() : args[0]);
                                     });
    JavaBridge::registerStaticMethod(hostClass, "sendTweet", sendTweetSignature,
                                     [this](const std::vector<std::string>& args) {
                                         sendTweet(args.empty() ? std::string() : args[0]);
                                     });
}

DesktopActivity::~DesktopActivity() {
    JavaBridge::unregisterStaticMethod(hostClass, "playVideo", playVideoSignature);
    JavaBridge::unregisterStaticMethod(hostClass, "sendTweet", sendTweetSignature);
    dropTicker();
}

void DesktopActivity::playVideo(const std::string& name) {
    // A new request replaces the one in progress, whose end is then never reported.
    dropTicker();
    lastVideo = name;
    videoPending = true;
    std::string file = name + ".mp4";
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        FileUtils::getInstance()->reportMissing("video", file);
        // Ends on the next frame, not inside the request, so the game is never re-entered.
        endAfterFrames(1);
        return;
    }
    if (videoPlayback)
        videoPlayback(path);
    else
        endAfterFrames(headlessFrames);
}

void DesktopActivity::videoFinished() {
    if (!videoPending) return;
    videoPending = false;
    dropTicker();
    JavaBridge::callNativeMethod("VideoPlayerActivity", "onOver");
}

void DesktopActivity::sendTweet(const std::string& text) {
    lastShare = text;
    if (sharing) {
        sharing(text);
        return;
    }
    bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
    JavaBridge::callNativeMethod(hostClass, "tweetWasSuccessful");
    if (copied) JavaBridge::callNativeMethod(hostClass, "shareCopied");
}

void DesktopActivity::endAfterFrames(long frames) {
    // A node outside any scene, kept running by hand, so it ticks with the world's steps.
    ticker = Node::create();
    ticker->retain();
    ticker->onEnter();
    framesLeft = frames;
    ticker->schedule(
        [this](float) {
            if (--framesLeft <= 0) videoFinished();
        },
        0, "videoEnd");
}

void DesktopActivity::dropTicker() {
    if (ticker == nullptr) return;
    ticker->unscheduleAllCallbacks();
    ticker->onExit();
    // It may be the node whose callback is running right now: let the frame's end free it.
    ticker->autorelease();
    ticker = nullptr;
}

} // namespace engine
