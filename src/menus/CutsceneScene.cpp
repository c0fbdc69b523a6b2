/*
 * Plays a zone's entry or exit video and then opens the screen that follows. The two play methods
 * record the kind of video in a static, and the scene is shown through ArrivalWait, given the name
 * of the video file. The end of the video only raises a flag; update picks it up and changes the
 * screen once.
 */
#include "menus/CutsceneScene.h"

#include "app/ArrivalWait.h"
#include "level/LevelSceneFactory.h"
#include "level/PlayAssets.h"
#include "menus/CreditsScene.h"
#include "menus/KMenu.h"
#include "menus/MidWaveScene.h"
#include "menus/Zone5RevealScene.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"

const std::array<const char*, 5> CutsceneScene::entryCutscenes = {
    "cutscene_1", "cutscene_3", "cutscene_5", "cutscene_7", "cutscene_9"};
const std::array<const char*, 5> CutsceneScene::exitCutscenes = {
    "cutscene_2", "cutscene_4", "cutscene_6", "cutscene_8", "cutscene_10"};

namespace {

// Clamps a zone to the five entries of the tables: -1 becomes 0 and 7 becomes 4.
int zoneIndex(int zone) {
    return zone < 0 ? 0 : (zone > 4 ? 4 : zone);
}

void showCutsceneScreen(int type) {
    Audio::stopBackground();
    // Has to be set before dueVideo is asked, since that chooses the table by it.
    CutsceneScene::cutsceneType = type;
    ArrivalWait::whenHere({std::string(CutsceneScene::dueVideo()) + ".mp4"},
                          [] { KMenu::showScreen(CutsceneScene::create()); });
}

} // namespace

CutsceneScene* CutsceneScene::create() {
    return engine::createAutoreleased<CutsceneScene>();
}

CutsceneScene::~CutsceneScene() {
    // Replaced before its video ended: the end must not reach a screen that is gone.
    if (cutsceneFinishedCallback == this) cutsceneFinishedCallback = nullptr;
}

void CutsceneScene::playEntryCutscene() {
    showCutsceneScreen(CUTSCENE_TYPE_ENTRY);
}

void CutsceneScene::playExitCutscene() {
    showCutsceneScreen(CUTSCENE_TYPE_EXIT);
}

const char* CutsceneScene::dueVideo() {
    // An exit video goes by previousLevel because currentZone may already name the next zone.
    return cutsceneType == CUTSCENE_TYPE_ENTRY
               ? entryCutscenes[zoneIndex(GameState::getInstance()->currentZone)]
               : exitCutscenes[zoneIndex(previousLevel)];
}

void CutsceneScene::onCreate() {
    // The flag is static, so one left raised by an earlier video would end this screen on its
    // first update.
    cutsceneFinishedFlag = false;
    scheduleUpdate();
    CutsceneManager::playCutscene(dueVideo(), "mp4", this);
    // The wave that follows, straight away or after the mid-wave screen.
    const GameState* state = GameState::getInstance();
    PlayAssets::prepareForWave(state->currentZone, state->currentWave);
}

void CutsceneScene::update(float dt) {
    // movedOn keeps later updates from replacing the scene again while the flag is still up.
    if (cutsceneFinishedFlag && !movedOn) cutsceneFinishedDo(dt);
}

void CutsceneScene::cutsceneFinished() {
    cutsceneFinishedFlag = true;
}

void CutsceneScene::cutsceneFinishedDo(float) {
    movedOn = true;
    const GameState* state = GameState::getInstance();
    engine::Director* director = engine::Director::getInstance();
    if (cutsceneType == CUTSCENE_TYPE_ENTRY) {
        director->replaceScene(
            LevelSceneFactory::getLevelScene(state->currentZone, state->currentWave));
    } else if (state->currentZone == 4 && previousLevel == 3) {
        // This case is tested before the plain zone 4 one, as both have currentZone at 4. With
        // previousLevel 3 the player has just arrived there and plays on; with previousLevel 4 the
        // next branch rolls the credits.
        if (state->zone5Revealed)
            KMenu::showScreen(MidWaveScene::create());
        else
            KMenu::showScreen(Zone5RevealScene::create());
    } else if (state->currentZone == 4) {
        // The last zone is won: the credits roll, and lead back to the title.
        CreditsScene::previousScene = CreditsScene::TITLE;
        KMenu::showScreen(CreditsScene::create());
    } else {
        KMenu::showScreen(MidWaveScene::create());
    }
}
