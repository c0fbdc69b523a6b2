/*
 * Keeps the frame size, the design size and the mapping between them. Each setter that changes the
 * size in use recomputes the scale and viewport through updateViewport, and frameToDesign reads
 * that result to turn frame pixels into design coordinates. A next design size only waits in its
 * own field until applyNextDesignResolution makes it current.
 */
#include "engine/View.h"

#include "engine/Platform.h"

#include <algorithm>

namespace engine {

View* View::create(const std::string& t) {
    Platform* platform = Platform::current();
    Size frame = platform != nullptr ? platform->frameSize() : Size(1920, 1080);
    View* view = createWithFrameSize(t, frame);
    if (view != nullptr && platform != nullptr) platform->setWindowTitle(t);
    return view;
}

View* View::createWithFrameSize(const std::string& t, Size frame) {
    return createAutoreleased<View>(t, frame);
}

bool View::init(const std::string& t, Size frame) {
    title = t;
    frameSize = frame;
    updateViewport();
    return true;
}

void View::setFrameSize(Size size) {
    frameSize = size;
    updateViewport();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize = Size(width, height);
    updateViewport();
}

void View::setNextDesignResolutionSize(float width, float height) {
    nextDesignSize = Size(width, height);
}

void View::applyNextDesignResolution() {
    // Zero width means nothing is waiting, so calling this again after the size was taken changes
    // nothing.
    if (nextDesignSize.width <= 0) return;
    designSize = nextDesignSize;
    nextDesignSize = Size();
    updateViewport();
}

Size View::getVisibleSize() const {
    return hasDesignResolution() ? designSize : frameSize;
}

void View::updateViewport() {
    // Without a design size the division below would be by zero, so the picture is the whole frame
    // at scale 1.
    if (!hasDesignResolution() || frameSize.width <= 0 || frameSize.height <= 0) {
        scale = 1;
        viewport = Rect(0, 0, frameSize.width, frameSize.height);
        return;
    }
    // The smaller ratio lets both sides fit. A 960x640 design in a 1920x1080 frame gives min(2,
    // 1.6875) = 1.6875, a 1620x1080 picture with 150 pixels free at left and right.
    scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    float w = designSize.width * scale;
    float h = designSize.height * scale;
    viewport = Rect((frameSize.width - w) / 2, (frameSize.height - h) / 2, w, h);
}

Vec2 View::frameToDesign(Vec2 p) const {
    if (!hasDesignResolution()) return {p.x, frameSize.height - p.y};
    float x = (p.x - viewport.origin.x) / scale;
    // Still measured downwards from the picture's top; the return flips it against the design
    // height.
    float yDown = (p.y - viewport.origin.y) / scale;
    return {x, designSize.height - yDown};
}

} // namespace engine
