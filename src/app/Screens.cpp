/*
 * Turns a screen name into the layer to show. Plain names are looked up in one table of factories,
 * and names of the form wave:Z-W go through a small parser. The listing, the check and the
 * building share that table, and the check and the building share the parser, so a name that
 * passes isKnown is one createLayer has a recipe for. The result then goes to sceneWithLayer,
 * which lets a null layer through as null. The wave and mid-wave screens also write career mode
 * and position into GameState before their scene is made.
 */
#include "app/Screens.h"

#include "app/CommandLine.h"
#include "enemies/EnemyType.h"
#include "framework/GalleryLayer.h"
#include "level/Level.h"
#include "level/LevelSceneFactory.h"
#include "menus/AllyStore.h"
#include "menus/CreditsScene.h"
#include "menus/MainMenu.h"
#include "menus/MapMenuScene.h"
#include "menus/MidWaveScene.h"
#include "menus/ModeSelectScene.h"
#include "menus/OptionsScene.h"
#include "menus/SurvivalScene.h"
#include "menus/WaveSelectScene.h"
#include "menus/WeaponMenu.h"
#include "state/GameState.h"
#include "survival/SurvivalSceneFactory.h"

#include "engine/Scene.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>

namespace {

using LayerFactory = std::function<engine::Node*()>;

// The save keeps no current wave: between waves the player stands before the furthest wave
// reached.
engine::Node* midWave() {
    GameState* state = GameState::getInstance();
    state->gameMode = GameState::MODE_CAREER;
    // The first wave of the first zone stands when nothing at all is unlocked.
    state->currentZone = 0;
    state->currentWave = 0;
    // The scan runs upwards and the last hit wins, so there is no early exit: with all of zone 0
    // and waves 0 and 1 of zone 1 unlocked it ends on zone 1, wave 1. A locked wave in between
    // does not stop it.
    for (int zone = 0; zone < GameState::zoneCount; ++zone)
        for (int wave = 0; wave < state->wavesInLevel[zone]; ++wave)
            if (state->levelWaveUnlocked[zone][wave]) {
                state->currentZone = zone;
                state->currentWave = wave;
            }
    return MidWaveScene::create();
}

// Built on the first call and kept. The factories run only when called, so looking up a name makes
// no scene. The map is sorted by key, so names() lists the screens alphabetically, not in the
// order written here.
const std::map<std::string, LayerFactory>& fixedScreens() {
    static const std::map<std::string, LayerFactory> screens = {
        {"gallery", [] { return GalleryLayer::create(); }},
        {"title", [] { return ModeSelectScene::create(); }},
        {"survival:easy",
         [] {
             return SurvivalSceneFactory::createRunAsChosen(
                 SurvivalScene::SURVIVAL_DIFFICULTY_EASY);
         }},
        {"survival:medium",
         [] {
             return SurvivalSceneFactory::createRunAsChosen(
                 SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM);
         }},
        {"survival:hard",
         [] {
             return SurvivalSceneFactory::createRunAsChosen(
                 SurvivalScene::SURVIVAL_DIFFICULTY_HARD);
         }},
        {"cameo:fizzlebop",
         [] { return SurvivalSceneFactory::createCameoRun(EnemyType::HEADCAT_FIZZLEBOP); }},
        {"cameo:rollobask",
         [] { return SurvivalSceneFactory::createCameoRun(EnemyType::HEADCAT_ROLLOBASK); }},
        {"cameo:mopsy9",
         [] { return SurvivalSceneFactory::createCameoRun(EnemyType::HEADCAT_MOPSY9); }},
        {"hub", [] { return MainMenu::create(); }},
        {"map", [] { return MapMenuScene::create(); }},
        {"waves", [] { return WaveSelectScene::create(); }},
        {"midwave", [] { return midWave(); }},
        {"shack", [] { return WeaponMenu::create(); }},
        {"allies", [] { return AllyStore::create(); }},
        {"options", [] { return OptionsScene::create(); }},
        {"survival-menu", [] { return SurvivalScene::create(); }},
        {"credits", [] { return CreditsScene::create(); }},
    };
    return screens;
}

// Digits only, all of them used, and small enough for an int.
bool wholeNumber(std::string_view text, int& out) {
    // from_chars takes a leading minus sign, so the first character is checked here to turn "-3"
    // away.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    // Parsing stops at the first character that is not a digit: "4x" reads 4 but leaves `end`
    // short of the text, which fails the test below. A number too big for an int comes back as an
    // error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "wave:Z-W" with a 1-based zone and wave of the career.
bool parseWave(const std::string& name, int& zone, int& wave) {
    if (name.rfind("wave:", 0) != 0) return false;
    std::string_view numbers = std::string_view(name).substr(5);
    // The first dash splits the numbers, so in "1-2-3" the second part is "2-3", which wholeNumber
    // refuses.
    std::size_t dash = numbers.find('-');
    int z = 0, w = 0;
    if (dash == std::string_view::npos || !wholeNumber(numbers.substr(0, dash), z) ||
        !wholeNumber(numbers.substr(dash + 1), w))
        return false;
    // Zones 1 to 4 take waves 1 to 5 and zone 5 only wave 1, so "wave:5-2" is refused.
    if (z < 1 || z > 5 || w < 1 || w > (z == 5 ? 1 : 5)) return false;
    // The outputs are written only on success, and 0-based: "wave:4-5" gives zone 3, wave 4.
    zone = z - 1;
    wave = w - 1;
    return true;
}

} // namespace

namespace Screens {

std::string names() {
    std::string out;
    for (const auto& [name, factory] : fixedScreens())
        out += (out.empty() ? "" : ", ") + name;
    // The wave form is not in the table, so it is added by hand.
    return out + ", wave:Z-W";
}

bool isKnown(const std::string& name, std::string& error) {
    int zone = 0, wave = 0;
    if (fixedScreens().count(name) != 0 || parseWave(name, zone, wave)) return true;
    // A name with the wave prefix gets the valid range as its error, since the list of screens
    // would not help there.
    if (name.rfind("wave:", 0) == 0) {
        error = "--start: " + CommandLine::quoted(name) +
                " is not a career wave (wave:1-1 to wave:4-5, wave:5-1)";
        return false;
    }
    error = "--start: unknown screen " + CommandLine::quoted(name) + " (screens: " + names() + ")";
    return false;
}

engine::Node* createLayer(const std::string& name) {
    int zone = 0, wave = 0;
    if (parseWave(name, zone, wave)) {
        // The level is created last, once GameState already holds the mode, zone and wave it
        // belongs to.
        GameState* state = GameState::getInstance();
        state->gameMode = GameState::MODE_CAREER;
        state->currentZone = zone;
        state->currentWave = wave;
        return LevelSceneFactory::createLevel(zone, wave);
    }
    auto it = fixedScreens().find(name);
    return it == fixedScreens().end() ? nullptr : it->second();
}

engine::Scene* sceneWithLayer(engine::Node* layer) {
    if (layer == nullptr) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    layer->setTag(0);
    scene->addChild(layer);
    return scene;
}

} // namespace Screens
