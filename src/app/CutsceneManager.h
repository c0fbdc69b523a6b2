#pragma once

#include <string>

// Implemented by the screens that wait for a video: told when it has ended.
class CutsceneFinishedCallback {
public:
    virtual ~CutsceneFinishedCallback() = default;
    virtual void cutsceneFinished() = 0;
};

// Asks the host to play a video full screen and passes its end on to whoever asked last.
class CutsceneManager {
public:
    static void playCutscene(const std::string& name, const std::string& extension,
                             CutsceneFinishedCallback* callback);
    static void playSplash(CutsceneFinishedCallback* callback);

    // What the host calls when a video has ended ("onOver").
    static void videoFinished();
    // Registers the native entries the host calls back; done once at start-up.
    static void registerNativeEntries();
};

// The screen to tell when the current video ends; replaced by every request, never cleared.
// Not owned: screens that request a video live until it has ended.
inline CutsceneFinishedCallback* cutsceneFinishedCallback = nullptr;
