/*
 * Works out which ally the bot should hire next and which button on the current screen leads
 * there. betterAlly makes the choice and the screen methods ask it afresh, so progress is read
 * from the game state and the open page rather than remembered. What is kept is visited, which
 * stops atMidWave and wantsToHire from starting a second trip at one stop, and the heavy ally
 * tryAnotherHeavy puts on trial.
 */
#include "harness/AllyPilot.h"

#include "allies/AllyData.h"
#include "harness/OnScreen.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/MainMenu.h"
#include "menus/MidWaveScene.h"
#include "menus/Pages.h"
#include "state/GameState.h"

#include <algorithm>

namespace {

const AllyData& ally(int id) {
    return AllyData::allyData[static_cast<std::size_t>(id)];
}

// How a player ranks allies: by price, as they are sold, then by what the store's three bars
// add up to.
bool better(int id, int than) {
    // With no valid ally to beat, id wins outright and the table is not read at than.
    if (than < 0 || !AllyData::isAllyId(than)) return true;
    int bars = ally(id).stat1 + ally(id).stat2 + ally(id).stat3;
    int thanBars = ally(than).stat1 + ally(than).stat2 + ally(than).stat3;
    // Both comparisons are strict, so an ally equal in price and bars does not displace the one in
    // hand. At equal prices, bars of 3, 4 and 2 (9) beat 3, 3 and 2 (8).
    return ally(id).price != ally(than).price ? ally(id).price > ally(than).price : bars > thanBars;
}

// Of that kind, open, and owned or affordable.
bool canHave(int id, int type) {
    const GameState* state = GameState::getInstance();
    return ally(id).allyType == type && state->allyUnlocked[id] &&
           (state->allyPurchased[id] || state->money >= ally(id).price);
}

} // namespace

int AllyPilot::betterAlly(int type) const {
    const GameState* state = GameState::getInstance();
    int best = type == Pages::TYPE_LIGHT ? state->selectedAllyLight : state->selectedAllyHeavy;
    int chosen = best;
    // A heavy ally on trial overrides the ranking, even with shorter bars; otherwise the one it
    // replaced could be hired straight back.
    if (type == Pages::TYPE_HEAVY && heavyOnTrial >= 0)
        return heavyOnTrial != chosen ? heavyOnTrial : -1;
    for (int id = 1; id < AllyData::allyCount; ++id)
        if (canHave(id, type) && better(id, best)) best = id;
    return best != chosen ? best : -1;
}

bool AllyPilot::tryAnotherHeavy(int wave) {
    const GameState* state = GameState::getInstance();
    if (wave != trialWave) {
        trialWave = wave;
        heaviesTried = 0;
    }
    // Only the ally selected now is marked, id 3 setting bit 3. The one picked below counts as
    // tried once a later call finds it selected.
    if (AllyData::isAllyId(state->selectedAllyHeavy))
        heaviesTried |= 1u << state->selectedAllyHeavy;
    int next = -1;
    for (int id = 1; id < AllyData::allyCount; ++id)
        if (canHave(id, Pages::TYPE_HEAVY) && (heaviesTried & (1u << id)) == 0 && better(id, next))
            next = id;
    if (next < 0) return false;
    heavyOnTrial = next;
    return true;
}

bool AllyPilot::atMidWave(const MidWaveScene& screen, int stop, engine::Vec2& at) {
    if (visited == stop) return false;
    const Button* door = betterAlly(Pages::TYPE_LIGHT) >= 0   ? screen.getLightButton()
                         : betterAlly(Pages::TYPE_HEAVY) >= 0 ? screen.getHeavyButton()
                                                              : nullptr;
    if (!OnScreen::pressable(door, at)) return false;
    // Marked only after the button proves pressable, so one that is not ready is looked for again
    // on the next call.
    visited = stop;
    return true;
}

bool AllyPilot::wantsToHire(int stop) const {
    return visited != stop &&
           (betterAlly(Pages::TYPE_LIGHT) >= 0 || betterAlly(Pages::TYPE_HEAVY) >= 0);
}

bool AllyPilot::atHub(const MainMenu& hub, int stop, engine::Vec2& at) {
    // The store's sign swings in before it can be pressed.
    if (!OnScreen::pressable(hub.getAllyStoreButton(), at)) return false;
    visited = stop;
    return true;
}

bool AllyPilot::inStore(const AllyStore& store, int stop, engine::Vec2& at) {
    visited = stop;
    const Pages* pages = store.getPages();
    if (pages == nullptr) return OnScreen::pressable(store.getBackButton(), at);
    // An open bio page holds the book shut: close it first.
    if (!pages->getInputEnabled()) return OnScreen::pressable(store.getBioButton(), at);
    // A page turning or a stamp coming down: wait for the book to rest.
    if (pages->getState() != Pages::STATE_NORMAL || pages->getPageOffset() != 0) return false;
    int shown = Pages::getAllyTypeToShow();
    int target = betterAlly(shown);
    // The ally wanted is of the other kind: over to its tab.
    int other = shown == Pages::TYPE_LIGHT ? Pages::TYPE_HEAVY : Pages::TYPE_LIGHT;
    if (target < 0 && betterAlly(other) >= 0 && OnScreen::pressable(store.getToggleButton(), at))
        return true;
    const std::vector<int>& list = pages->getAllyList();
    auto page = std::find(list.begin(), list.end(), target);
    if (target >= 0 && page != list.end()) {
        int current = pages->getCurrentAllyId();
        auto here = std::find(list.begin(), list.end(), current);
        // List order gives the direction, one page a call: with 2, 5, 7 listed, 2 open and 7
        // wanted, next is pressed twice, then hire.
        const Button* press = page > here   ? pages->getNextArrow()
                              : page < here ? pages->getPreviousArrow()
                                            : pages->getHireButton();
        if (OnScreen::pressable(press, at)) return true;
    }
    // Also the way out when the wanted ally is not in the list or its button cannot be pressed.
    return OnScreen::pressable(store.getBackButton(), at);
}
