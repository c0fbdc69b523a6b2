/*
 * Finds the spot to tap next by reading the running scene. The scene's layer with tag 0 is matched
 * against the known screens, and the button that leads onward is turned into a point in world
 * space. A layer that is none of them is searched as a wave, for the tally or the death panel. The
 * last scene seen and a countdown are kept between calls, so nextTap has to be called regularly;
 * false means there is nothing to tap yet.
 */
#include "app/MenuPilot.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "hud/WaveClearUi.h"
#include "hud/YouDied.h"
#include "menus/Button.h"
#include "menus/MainMenu.h"
#include "menus/MapMenuScene.h"
#include "menus/MidWaveScene.h"
#include "menus/ModeSelectScene.h"
#include "menus/WaveSelectScene.h"
#include "menus/WaveSelector.h"
#include "menus/WeaponMenu.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

namespace {

// Shown and part of the running screen.
bool onScreen(const engine::Node* node) {
    // Climbs to the running scene, since one hidden ancestor hides the node too. A node that is
    // detached, or belongs to another scene, runs out of parents and counts as not shown.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == engine::Director::getInstance()->getRunningScene()) return true;
    }
    return false;
}

bool centreOf(const Button* button, float& x, float& y) {
    // A button in any state but up gives no point, and x and y are left as they were.
    if (button == nullptr || button->getState() != Button::STATE_UP || !onScreen(button))
        return false;
    const engine::Rect& box = button->getGameSprite()->getCollisionBox();
    engine::Vec2 at = button->convertToWorldSpace({box.getMidX(), box.getMidY()});
    x = at.x;
    y = at.y;
    return true;
}

bool centreOf(const engine::MenuItemImage* item, float& x, float& y) {
    if (item == nullptr || !item->isEnabled() || !onScreen(item)) return false;
    // The middle is taken in the item's own space: a 40 by 20 item gives (20, 10) before the
    // conversion.
    engine::Size size = item->getContentSize();
    engine::Vec2 at = item->convertToWorldSpace({size.width / 2, size.height / 2});
    x = at.x;
    y = at.y;
    return true;
}

} // namespace

bool MenuPilot::nextTap(float& x, float& y) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return false;
    if (scene != lastScene) {
        lastScene = scene;
        settle = settleFrames;
    }
    engine::Node* layer = scene->getChildByTag(0);
    auto* title = dynamic_cast<ModeSelectScene*>(layer);
    // Nothing shows under the splash's cover; the screen is read once it has gone.
    if (title != nullptr && title->isCovered()) settle = settleFrames;
    // A new scene sets the count to 30, so the call that notices it and the 29 after it return
    // false, and the next one reads the screen. Under the cover each call sets it back to 30, so
    // the wait runs on after the cover has gone.
    if (settle > 0) {
        --settle;
        return false;
    }
    if (title != nullptr) return centreOf(title->getCareerButton(), x, y);
    if (auto* hub = dynamic_cast<MainMenu*>(layer)) return centreOf(hub->getMapItem(), x, y);
    if (auto* map = dynamic_cast<MapMenuScene*>(layer)) return centreOf(map->getGoButton(), x, y);
    if (auto* waves = dynamic_cast<WaveSelectScene*>(layer)) {
        if (centreOf(waves->getGoButton(), x, y)) return true;
        // A locked wave: page back towards the ones already reached.
        WaveSelector* selector = waves->getWaveSelector();
        // The arrow is tapped only while the selector is in its normal state; in any other, the
        // answer is false and a later call tries again.
        return selector != nullptr && selector->getState() == WaveSelector::STATE_NORMAL &&
               centreOf(selector->getLeftArrow(), x, y);
    }
    // The shop is asked first, and the go button is pressed only once it has nothing to tap.
    if (auto* midWave = dynamic_cast<MidWaveScene*>(layer))
        return shop.atMidWave(*midWave, x, y) || centreOf(midWave->getGoButton(), x, y);
    if (auto* shack = dynamic_cast<WeaponMenu*>(layer)) return shop.inShack(*shack, x, y);
    // The search below walks the layer's children, so a scene without a layer has to stop here.
    if (layer == nullptr) return false;
    // In a wave: the tally's continue once it has slid out, or back to the shack after a death.
    for (engine::Node* child : layer->getChildren())
        if (auto* tally = dynamic_cast<WaveClearUi*>(child))
            return centreOf(tally->getContinueButton(), x, y);
    // The death panel hangs in the game area, not directly under the layer. Once it is found its
    // button alone decides the answer, so a button not yet up means waiting.
    if (GameArea* area = GameArea::getCurrentGameArea())
        for (engine::Node* child : area->getChildren())
            if (auto* panel = dynamic_cast<YouDied*>(child))
                return centreOf(panel->getFirstButton(), x, y);
    return false;
}
