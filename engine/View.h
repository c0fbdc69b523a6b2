#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { SHOW_ALL };

// The drawing surface: the device screen (or window) in pixels and the design resolution the
// game lays itself out in. Under SHOW_ALL the whole design area is visible, scaled uniformly and
// letterboxed where the aspect ratios differ.
class View : public Ref {
public:
    // Takes the frame size from the platform that runs the game.
    static View* create(const std::string& title);
    static View* createWithFrameSize(const std::string& title, Size frameSize);
    bool init(const std::string& title, Size frameSize);

    const std::string& getTitle() const { return title; }
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size size);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design resolution the next screen is to be laid out in (the frame changed shape under
    // the running one, which keeps its own): takes effect at applyNextDesignResolution, called
    // where a screen starts to lay itself out.
    void setNextDesignResolutionSize(float width, float height);
    void applyNextDesignResolution();
    Size getDesignResolutionSize() const { return designSize; }
    bool hasDesignResolution() const { return designSize.width > 0; }
    // Before a design resolution is set these are the frame size and (0, 0).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    // Where the design area lands in the frame, in pixels from the top-left corner.
    Rect getViewportRect() const { return viewport; }
    float getScale() const { return scale; }
    // A point of the frame (pixels, y down) in design coordinates (y up); points outside the
    // letterboxed picture map too, beyond the design edges.
    Vec2 frameToDesign(Vec2 framePixel) const;

private:
    void updateViewport();

    std::string title;
    Size frameSize;
    Size designSize;
    Size nextDesignSize;
    Rect viewport;
    float scale = 1;
};

} // namespace engine
