/*
 * Launches the game and passes the host's later events on to it. Launching seeds the random
 * numbers, fixes the logical screen and frame rate, then shows the first screen, either at once or
 * from a callback when its files are still being fetched. From then on, going to the background
 * stops the animation, the background audio and the running level together, and coming back
 * restarts them. A layout size set beforehand overrides the real frame at launch and makes later
 * resizes count for nothing.
 */
#include "app/GameApplication.h"

#include "app/ArrivalWait.h"
#include "app/CutsceneManager.h"
#include "app/SavingOffNotice.h"
#include "app/Screens.h"
#include "framework/VisualConstants.h"
#include "level/Level.h"
#include "level/PlayAssets.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/View.h"

#include <SDL_log.h>

#include <cstdio>
#include <cstdlib>

GameApplication::GameApplication(LayerFactory first, std::vector<std::string> files)
    : firstScreen(std::move(first)), firstScreenFiles(std::move(files)) {}

// Taller screens get up to 40 points more height (not 60 on a 4:3 screen); a screen wider than
// 16:9 keeps the full 180 and is pillarboxed, as anything lower would cut the powerup bar and the
// screens' headings off.
float GameApplication::designHeightFor(float frameWidth, float frameHeight) {
    // The width is always 320 points, so the height carries the screen's shape: 1280x800 gives
    // 200, 1024x768 gives 240 and is cut to 220, and 2400x1080 gives 144 and is raised to 180.
    float height = frameHeight * 320.0f / frameWidth;
    if (height > maxDesignHeight) return maxDesignHeight;
    if (height < minDesignHeight) return minDesignHeight;
    return height;
}

bool GameApplication::applicationDidFinishLaunching() {
    srand48(engine::wallClockSeconds());

    engine::Director* director = engine::Director::getInstance();
    // A view that was set before launch is kept; a new one is made only when there is none.
    if (director->getView() == nullptr) director->setView(engine::View::create("Purrzap"));
    engine::View* view = director->getView();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    // With a layout size set, the design height comes from that size, while SHOW_ALL still fits
    // the result into the real view.
    engine::Size screen = layoutFrameSize.value_or(view->getFrameSize());
    view->setDesignResolutionSize(320, designHeightFor(screen.width, screen.height),
                                  engine::ResolutionPolicy::SHOW_ALL);
    director->setProjection(engine::Projection::TWO_D);
    director->setTextPixelGrid(VisualConstants::fontPixelGrid);

    if (!ArrivalWait::allHere(firstScreenFiles)) {
        // The browser is still fetching what the first screen draws on: its wait comes first.
        director->runWithScene(engine::Scene::create());
        // The callback holds this object, so the application has to outlive the wait. Launch has
        // already reported success by the time it runs, so a first screen that fails then shows
        // only as the line on stderr.
        ArrivalWait::whenHere(firstScreenFiles, [this] { showFirstScreen(); });
        return true;
    }
    return showFirstScreen();
}

bool GameApplication::showFirstScreen() {
    // An empty factory and one that returns null end the same way: nothing is run and the caller
    // gets false.
    engine::Node* layer = firstScreen ? firstScreen() : nullptr;
    if (layer == nullptr) {
        std::fprintf(stderr, "purrzap: the first screen could not be built\n");
        return false;
    }
    engine::Director::getInstance()->runWithScene(Screens::sceneWithLayer(layer));
    SavingOffNotice::showIfSavingIsOff();
    // After what the first screen asked for: the title's menus come before the waves' sheets.
    PlayAssets::keepShared();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // The observer hears of the event before anything is stopped, so what it reads is still the
    // state from before the change.
    if (hostEventObserver) hostEventObserver(HostEvent::ENTER_BACKGROUND);
    engine::Director::getInstance()->stopAnimation();
    Audio::pauseBackground();
    // Outside a wave there may be no running level, and then only the animation and the audio are
    // stopped.
    if (Level* level = Level::getRunningLevel()) level->setInBackground(true);
}

void GameApplication::applicationWillEnterForeground() {
    if (hostEventObserver) hostEventObserver(HostEvent::ENTER_FOREGROUND);
    engine::Director::getInstance()->startAnimation();
    Audio::resumeBackground();
    // This undoes the flag set on the way to the background; a level left with it set would go on
    // believing itself hidden.
    if (Level* level = Level::getRunningLevel()) level->setInBackground(false);
}

void GameApplication::applicationBackPressed() {
    if (hostEventObserver) hostEventObserver(HostEvent::BACK_PRESSED);
    if (Level* level = Level::getRunningLevel()) level->onBackPressed();
}

void GameApplication::applicationFrameResized() {
    // A replay keeps the layout of the run it replays.
    if (layoutFrameSize) return;
    engine::View* view = engine::Director::getInstance()->getView();
    if (view == nullptr) return;
    engine::Size frame = view->getFrameSize();
    // A frame with no width would make designHeightFor divide by zero, so such a size is passed
    // over and the layout chosen earlier stands.
    if (frame.width <= 0 || frame.height <= 0) return;
    view->setNextDesignResolutionSize(320, designHeightFor(frame.width, frame.height));
}

bool GameApplication::isPaused() const {
    return GameState::getInstance()->paused;
}

GameApplication* purrzapNativeEntry(GameApplication::LayerFactory firstScreen,
                                    std::vector<std::string> firstScreenFiles) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "main: purrzapNativeEntry");
    // Done before the application object exists, so the entries are in place before any screen can
    // be built through it.
    CutsceneManager::registerNativeEntries();
    return new GameApplication(std::move(firstScreen), std::move(firstScreenFiles));
}
