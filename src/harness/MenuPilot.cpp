#include "harness/MenuPilot.h"

#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "harness/OnScreen.h"
#include "hud/AchievementUnlockedNotification.h"
#include "hud/WaveClearUi.h"
#include "hud/YouDied.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/MainMenu.h"
#include "menus/MapLevel.h"
#include "menus/MapMenuScene.h"
#include "menus/MapOpenAnimation.h"
#include "menus/MapTom.h"
#include "menus/MidWaveScene.h"
#include "menus/ModeSelectScene.h"
#include "menus/Slider.h"
#include "menus/SurvivalScene.h"
#include "menus/WaveSelectScene.h"
#include "menus/WaveSelector.h"
#include "menus/WeaponMenu.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// The wave a player plays next: the first open one not yet won, zone by zone in order; once
// every wave is won, the last open one.
void nextCareerWave(int& zone, int& wave) {
    const GameState* state = GameState::getInstance();
    zone = 0;
    wave = 0;
    for (int z = 0; z < GameState::zoneCount; ++z)
        for (int w = 0; w < state->wavesInLevel[z]; ++w) {
            if (!state->levelWaveUnlocked[z][w]) continue;
            zone = z;
            wave = w;
            if (!state->levelWavePlayed[z][w]) return;
        }
}

} // namespace

void MenuPilot::watch() {
    career.watch();
    if (survivalBreak != SurvivalBreak::out || breakHasPaid) return;
    // The banner of an earned achievement shows in the run's play area.
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr || GameState::getInstance()->gameMode != GameState::MODE_SURVIVAL) return;
    for (engine::Node* child : area->getChildren())
        if (dynamic_cast<AchievementUnlockedNotification*>(child) != nullptr) breakHasPaid = true;
}

bool MenuPilot::nextTouch(Touch& touch) {
    if (dragTurnsLeft > 0) {
        touch = {dragTo, false, dragTurnsLeft == 2, dragTurnsLeft == 1};
        --dragTurnsLeft;
        return true;
    }
    // The credits have shown: the career is done, and so is the bot.
    if (career.isFinished()) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return false;
    if (scene != lastScene) {
        lastScene = scene;
        settle = settleFrames;
    }
    auto* title = dynamic_cast<ModeSelectScene*>(scene->getChildByTag(0));
    // Nothing shows under the splash's cover; the screen is read once it has gone.
    if (title != nullptr && title->isCovered()) settle = settleFrames;
    if (settle > 0) {
        --settle;
        return false;
    }
    MenuGesture gesture;
    if (!nextGesture(scene, gesture)) return false;
    touch = {gesture.from, true, false, !gesture.drag};
    if (gesture.drag) {
        dragTurnsLeft = 2;
        dragTo = gesture.to;
    }
    return true;
}

bool MenuPilot::nextGesture(engine::Scene* scene, MenuGesture& gesture) {
    engine::Node* layer = scene->getChildByTag(0);
    if (auto* menu = dynamic_cast<SurvivalScene*>(layer)) return onSurvivalMenu(*menu, gesture);
    if (auto* shack = dynamic_cast<WeaponMenu*>(layer))
        return shop.inShack(*shack, stopsSoFar(), gesture);
    engine::Vec2& at = gesture.from;
    gesture.drag = false;
    if (auto* title = dynamic_cast<ModeSelectScene*>(layer)) {
        if (survivalBreak == SurvivalBreak::back) {
            survivalBreak = SurvivalBreak::none;
            // A heavy ally the run has just unlocked gets its go at once.
            allies.tryAnotherHeavy(stuckWave);
        }
        return OnScreen::pressable(survivalBreak == SurvivalBreak::none
                                       ? title->getCareerButton()
                                       : title->getSurvivalButton(),
                                   at);
    }
    if (auto* hub = dynamic_cast<MainMenu*>(layer)) {
        if (survivalBreak != SurvivalBreak::none)
            return OnScreen::pressable(hub->getBackButton(), at);
        if (allies.wantsToHire(stopsSoFar())) return allies.atHub(*hub, stopsSoFar(), at);
        return OnScreen::pressable(hub->getMapItem(), at);
    }
    if (auto* map = dynamic_cast<MapMenuScene*>(layer)) return onMap(*map, at);
    if (auto* waves = dynamic_cast<WaveSelectScene*>(layer)) return onWaveSelect(*waves, at);
    if (auto* midWave = dynamic_cast<MidWaveScene*>(layer))
        return shop.atMidWave(*midWave, stopsSoFar(), at) ||
               allies.atMidWave(*midWave, stopsSoFar(), at) ||
               OnScreen::pressable(midWave->getGoButton(), at);
    if (auto* store = dynamic_cast<AllyStore*>(layer))
        return allies.inStore(*store, stopsSoFar(), at);
    // The cutscenes, the zone 5 reveal and the credits go on by themselves.
    if (layer == nullptr) return false;
    // In a wave: the tally's continue once it has slid out.
    for (engine::Node* child : layer->getChildren())
        if (auto* tally = dynamic_cast<WaveClearUi*>(child))
            return OnScreen::pressable(tally->getContinueButton(), at);
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr) return false;
    for (engine::Node* child : area->getChildren())
        if (auto* panel = dynamic_cast<YouDied*>(child)) return onDeath(*panel, at);
    return false;
}

bool MenuPilot::onDeath(const YouDied& panel, engine::Vec2& at) {
    // A player takes in the death screen before pressing on.
    int deaths = GameEvents::tallies().deaths;
    if (deathsSeen != deaths) {
        deathsSeen = deaths;
        if (GameState::getInstance()->gameMode == GameState::MODE_CAREER) countCareerDeath();
        settle = settleFrames;
        return false;
    }
    if (GameState::getInstance()->gameMode == GameState::MODE_CAREER)
        // Back in through the mid-wave screen, or out by the map on the way to survival.
        return OnScreen::pressable(survivalBreak == SurvivalBreak::none ? panel.getFirstButton()
                                                                        : panel.getSecondButton(),
                                   at);
    // A survival run played as a break from the career leads back to it; one begun in survival
    // stays on its score.
    if (survivalBreak != SurvivalBreak::out || !OnScreen::pressable(panel.getSecondButton(), at))
        return false;
    survivalBreak = SurvivalBreak::back;
    breakHasPaid = false;
    return true;
}

void MenuPilot::countCareerDeath() {
    if (CareerLog::currentWave() != stuckWave) {
        stuckWave = CareerLog::currentWave();
        deathsInWave = 0;
    }
    if (++deathsInWave < deathsBeforeChange) return;
    deathsInWave = 0;
    // Another heavy ally first, then the pistol; when each has had its go, survival may earn a new
    // ally.
    if (!allies.tryAnotherHeavy(stuckWave) && !shop.tryThePistol(stuckWave))
        survivalBreak = SurvivalBreak::out;
}

bool MenuPilot::onMap(const MapMenuScene& map, engine::Vec2& at) const {
    if (survivalBreak != SurvivalBreak::none) return OnScreen::pressable(map.getBackButton(), at);
    int zone = 0, wave = 0;
    nextCareerWave(zone, wave);
    const MapLevel* target = nullptr;
    for (engine::Node* child : map.getChildren()) {
        // The icons show once the map has unrolled, and go waits for the tiny Tom to get there.
        if (dynamic_cast<MapOpenAnimation*>(child) != nullptr) return false;
        if (auto* tom = dynamic_cast<MapTom*>(child))
            if (tom->getCurrentWaypoint() != tom->getNextWaypoint()) return false;
        if (auto* icon = dynamic_cast<MapLevel*>(child))
            if (icon->getLevelId() == zone) target = icon;
    }
    if (GameState::getInstance()->currentZone != zone && target != nullptr)
        return OnScreen::centreOf(target, at);
    return OnScreen::pressable(map.getGoButton(), at);
}

bool MenuPilot::onWaveSelect(const WaveSelectScene& waves, engine::Vec2& at) const {
    if (survivalBreak != SurvivalBreak::none) return OnScreen::pressable(waves.getBackButton(), at);
    WaveSelector* selector = waves.getWaveSelector();
    if (selector == nullptr) return OnScreen::pressable(waves.getGoButton(), at);
    // The sheet slides between waves; the next press waits for it.
    if (selector->getState() != WaveSelector::STATE_NORMAL) return false;
    int zone = 0, wave = 0;
    nextCareerWave(zone, wave);
    int shown = WaveSelector::getSelectedWave();
    if (zone == GameState::getInstance()->currentZone && shown != wave)
        return OnScreen::pressable(
            shown < wave ? selector->getRightArrow() : selector->getLeftArrow(), at);
    if (OnScreen::pressable(waves.getGoButton(), at)) return true;
    // A locked wave: page back towards the ones already reached.
    return OnScreen::pressable(selector->getLeftArrow(), at);
}

bool MenuPilot::onSurvivalMenu(const SurvivalScene& menu, MenuGesture& gesture) const {
    if (survivalBreak == SurvivalBreak::back) {
        gesture.drag = false;
        return OnScreen::pressable(menu.getBackButton(), gesture.from);
    }
    const Slider* slider = menu.getSlider();
    if (slider == nullptr ||
        slider->getDiscreteValue() == SurvivalScene::SURVIVAL_DIFFICULTY_HARD) {
        gesture.drag = false;
        return OnScreen::pressable(menu.getGoButton(), gesture.from);
    }
    // A finger held on the hard end of the slider: the knob follows it there.
    engine::Vec2 hardEnd = slider->convertToWorldSpace({SurvivalScene::sliderWidth, 0});
    gesture = MenuGesture::dragged(hardEnd, hardEnd);
    return true;
}
