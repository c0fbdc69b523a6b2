/*
 * Picks the next button to touch on the mid-wave screen and in the ally store, answering true with
 * the point in `at`, or false when there is nothing to touch yet. Both methods ask betterAlly
 * afresh as they go, so progress is read from the game's state and the open page. What the pilot
 * itself remembers is `visited`, the stop whose trip is used up.
 */
#include "app/AllyPilot.h"

#include "allies/AllyData.h"
#include "app/OnScreen.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/MidWaveScene.h"
#include "menus/Pages.h"
#include "state/GameState.h"

#include <algorithm>

namespace {

// What the store's three bars add up to: the measure a player compares allies by.
int barsOf(int id) {
    // No ally counts as zero bars, so a candidate with any bars at all beats an empty place.
    if (!AllyData::isAllyId(id)) return 0;
    const AllyData& ally = AllyData::allyData[static_cast<std::size_t>(id)];
    return ally.stat1 + ally.stat2 + ally.stat3;
}

int chosenOfType(int type) {
    const GameState* state = GameState::getInstance();
    return type == Pages::TYPE_LIGHT ? state->selectedAllyLight : state->selectedAllyHeavy;
}

} // namespace

int AllyPilot::betterAlly(int type) {
    const GameState* state = GameState::getInstance();
    int chosen = chosenOfType(type);
    int best = -1;
    for (int id = 1; id < AllyData::allyCount; ++id) {
        const AllyData& ally = AllyData::allyData[static_cast<std::size_t>(id)];
        if (ally.allyType != type || !state->allyUnlocked[id] || id == chosen) continue;
        // The price matters only for an ally still to be bought; one already owned passes with no
        // money.
        if (!state->allyPurchased[id] && state->money < ally.price) continue;
        // A tie with the chosen ally is no gain, and letting it through could swap two equals back
        // and forth at every stop.
        if (barsOf(id) <= barsOf(chosen)) continue;
        // Of two as good, the cheaper leaves more for the gun shack.
        if (best < 0 || barsOf(id) > barsOf(best) ||
            (barsOf(id) == barsOf(best) && ally.price < AllyData::allyData[best].price))
            best = id;
    }
    return best;
}

bool AllyPilot::atMidWave(const MidWaveScene& screen, int stop, engine::Vec2& at) {
    if (visited == stop) return false;
    const Button* door = betterAlly(Pages::TYPE_LIGHT) >= 0   ? screen.getLightButton()
                         : betterAlly(Pages::TYPE_HEAVY) >= 0 ? screen.getHeavyButton()
                                                              : nullptr;
    // The stop is marked as used only once the door can be pressed, so a button that is not ready
    // is tried again on a later call.
    if (!OnScreen::pressable(door, at)) return false;
    visited = stop;
    return true;
}

bool AllyPilot::inStore(const AllyStore& store, int stop, engine::Vec2& at) {
    // Being in the store uses up the stop, so coming back to the mid-wave screen does not lead
    // straight in again.
    visited = stop;
    const Pages* pages = store.getPages();
    if (pages == nullptr) return OnScreen::pressable(store.getBackButton(), at);
    // An open bio page holds the book shut: close it first.
    if (!pages->getInputEnabled()) return OnScreen::pressable(store.getBioButton(), at);
    // A page turning or a stamp coming down: wait for the book to rest.
    if (pages->getState() != Pages::STATE_NORMAL || pages->getPageOffset() != 0) return false;
    int target = betterAlly(Pages::getAllyTypeToShow());
    const std::vector<int>& list = pages->getAllyList();
    auto page = std::find(list.begin(), list.end(), target);
    if (target >= 0 && page != list.end()) {
        int current = pages->getCurrentAllyId();
        auto here = std::find(list.begin(), list.end(), current);
        // Places in the list decide the arrow, not ids: with pages 7, 3, 5 open at 7 and 5 wanted,
        // the next arrow is pressed twice, then hire.
        const Button* press = page > here   ? pages->getNextArrow()
                              : page < here ? pages->getPreviousArrow()
                                            : pages->getHireButton();
        if (OnScreen::pressable(press, at)) return true;
    }
    // Reached when the shown kind has no better ally, its page is not in the list, or the button
    // wanted cannot be pressed.
    return OnScreen::pressable(store.getBackButton(), at);
}
