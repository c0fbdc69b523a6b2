#pragma once

namespace engine {

// The browser's lock on the game's save (saveLock.js asks for it before the game starts).
class WebSaveLock final {
public:
    // Turns saving off, with the line the game shows, when another tab holds the lock.
    static void stopSavingIfHeldElsewhere();
};

} // namespace engine
