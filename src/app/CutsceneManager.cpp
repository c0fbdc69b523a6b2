/*
 * Links the game to the host's video player and share sheet: requests go out through the Java
 * bridge, and the host's answers come back through the entries registered here.
 */
#include "app/CutsceneManager.h"

#include "app/TweetManager.h"
#include "events/GameEvents.h"

#include "engine/JavaBridge.h"

void CutsceneManager::playCutscene(const std::string& name, const std::string&,
                                   CutsceneFinishedCallback* callback) {
    // Stored before the host is asked, so even a video that ends at once finds the right screen to
    // tell.
    cutsceneFinishedCallback = callback;
    GameEvents::video(name);
    // The signature stands for one String argument and no result, and must match the argument list
    // passed with it.
    engine::JavaBridge::callStaticVoidMethod("AppActivity", "playVideo", "(Ljava/lang/String;)V",
                                             {name});
}

void CutsceneManager::playSplash(CutsceneFinishedCallback* callback) {
    playCutscene("splash", "mp4", callback);
}

void CutsceneManager::videoFinished() {
    // Null when nothing was requested or the caller wanted no word of the end.
    if (cutsceneFinishedCallback != nullptr) cutsceneFinishedCallback->cutsceneFinished();
}

void CutsceneManager::registerNativeEntries() {
    engine::JavaBridge::registerNativeMethod("VideoPlayerActivity", "onOver",
                                             [] { CutsceneManager::videoFinished(); });
    // The two sharing entries call no screen; they set a flag for other code to read.
    engine::JavaBridge::registerNativeMethod("AppActivity", "tweetWasSuccessful",
                                             [] { TweetManager::successfulTweet = true; });
    engine::JavaBridge::registerNativeMethod("AppActivity", "shareCopied",
                                             [] { TweetManager::copiedToClipboard = true; });
}
