#pragma once

#include "app/CutsceneManager.h"
#include "level/Level.h"

#include <array>

// The screen that plays a zone's story video, entering or leaving the zone, and moves on when it
// ends: into the zone's first wave, to the mid-wave screen, to the zone 5 reveal, or to the end.
class CutsceneScene final : public Level, public CutsceneFinishedCallback {
public:
    static constexpr int CUTSCENE_TYPE_ENTRY = 0;
    static constexpr int CUTSCENE_TYPE_EXIT = 1;

    static const std::array<const char*, 5> entryCutscenes;
    static const std::array<const char*, 5> exitCutscenes;

    // Which kind the next cutscene screen plays.
    static inline int cutsceneType = CUTSCENE_TYPE_ENTRY;
    // The zone whose exit video is due; set before an exit video.
    static inline int previousLevel = 0;
    // The platform reported the video's end; read on the main thread.
    static inline bool cutsceneFinishedFlag = false;

    static CutsceneScene* create();
    ~CutsceneScene() override;
    void onCreate() override;
    void update(float dt) override;

    static void playEntryCutscene();
    static void playExitCutscene();
    // The video the next cutscene screen plays (by cutsceneType and previousLevel).
    static const char* dueVideo();

    // The video ended (from the platform); only sets the flag.
    void cutsceneFinished() override;
    // The follow-up, on the main thread.
    void cutsceneFinishedDo(float dt);

private:
    bool movedOn = false;
};
