/*
 * Asks the page's script for the save lock's state and stops saving when another holder has it.
 */
#include "engine/backend/web/WebSaveLock.h"

#include "engine/UserDefault.h"

#include <emscripten.h>

namespace engine {

namespace {
// A page that never set up the lock object gives 1, so saving stays on.
EM_JS(int, webSaveLockHeld, (),
      { return Module.purrzapSaveLock && !Module.purrzapSaveLock.held ? 0 : 1; });
} // namespace

void WebSaveLock::stopSavingIfHeldElsewhere() {
    if (webSaveLockHeld() == 0)
        UserDefault::stopSaving(
            "the game is open in another tab of this browser, which keeps the save; playing "
            "without saving");
}

} // namespace engine
