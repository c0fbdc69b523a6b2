#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

// The game's application object: fixes the logical screen, the frame rate and the first screen,
// and stops the world while the game is in the background.
class GameApplication final : public engine::Application {
public:
    using LayerFactory = std::function<engine::Node*()>;

    // `firstScreen` builds the layer of the first screen, once `firstScreenFiles` are here (see
    // Screens::filesFor).
    explicit GameApplication(LayerFactory firstScreen,
                             std::vector<std::string> firstScreenFiles = {});

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Goes to the running screen.
    void applicationBackPressed() override;
    // The next screen is laid out for the new shape; the running one keeps its layout.
    void applicationFrameResized() override;
    bool isPaused() const override;

    // Lays the game out for this screen rather than the one it runs on (a replay, laid out as
    // the recorded run was, in whatever window shows it).
    void setLayoutFrameSize(engine::Size frameSize) { layoutFrameSize = frameSize; }

    // What the host told the game besides touches, for a recording of the run to keep.
    enum class HostEvent { BACK_PRESSED, ENTER_BACKGROUND, ENTER_FOREGROUND };
    void setHostEventObserver(std::function<void(HostEvent)> observer) {
        hostEventObserver = std::move(observer);
    }

    static constexpr float minDesignHeight = 180;
    static constexpr float maxDesignHeight = 220;
    // Screen height x 320 / screen width in single precision, kept from 180 to 220.
    static float designHeightFor(float frameWidth, float frameHeight);

private:
    bool showFirstScreen();

    LayerFactory firstScreen;
    std::vector<std::string> firstScreenFiles;
    std::function<void(HostEvent)> hostEventObserver;
    std::optional<engine::Size> layoutFrameSize;
};

// What the host calls once when the game's native code is loaded: one debug log line, then the
// application object. Returns the application (kept for the life of the process by the caller).
GameApplication* purrzapNativeEntry(GameApplication::LayerFactory firstScreen,
                                    std::vector<std::string> firstScreenFiles = {});
