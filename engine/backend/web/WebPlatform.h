#pragma once

#include "engine/Geometry.h"
#include "engine/Platform.h"
#include "engine/backend/sdl/SdlPlatform.h"

#include <memory>
#include <string>

namespace engine {

// Runs the game in a web page: SDL2 draws through WebGL into the page's canvas, the browser's
// animation frames drive the same fixed 60 Hz step as the desktop, touches and mouse become
// one-at-a-time touches, sound goes through WebAudio, cutscenes play in an HTML video over the
// canvas, scores are shared through the page, and the save folder lives in the browser's
// persistent storage. Hiding the page sends the game to the background.
class WebPlatform final : public Platform {
public:
    // The desktop window's settings; a page uses the step hook and the frame limit, the page
    // itself decides the canvas size.
    using Settings = SdlPlatform::Settings;

    explicit WebPlatform(Settings settings);
    ~WebPlatform() override;

    Size frameSize() const override;
    void setWindowTitle(const std::string& title) override;
    // Starts the browser's frame loop and gives control back to the page for good: the call
    // never returns, so everything the loop uses lives on the heap.
    int run(Application& application) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
