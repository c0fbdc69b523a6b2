#pragma once

#include <string>
#include <vector>

namespace engine {

// What the coming screens will show and sound, got ready a slice a frame while the screen before
// them is still up, so that no frame stops to read a sheet, decode its pixels, make its texture or
// decode a sound. A slice is counted in work, never in time: one sheet file read, `pixelsPerFrame`
// pixels decoded (and as many made into textures as the renderer begins the frame), one sound.
// So a run does the same work on the same frames on any machine, and nothing it shows, nor the
// frame on which it changes screens, depends on it. Work a screen needs that is not done by the
// time the screen is built is done by its set-up, as it would be without any of this. The game
// runs on one thread, in the browser as on the desktop: the slices take turns with the frames.
class Preparation {
public:
    // About a millisecond and a half of decoding on a desktop machine; the largest sheets take a
    // dozen frames.
    static constexpr long pixelsPerFrame = 128L * 1024;

    // Sheets and sounds held ready for the whole run, ahead of anything asked for later: frames
    // the sprite-frame cache drops come back from the pixels held here, not from their files.
    static void keep(const std::vector<std::string>& sheets,
                     const std::vector<std::string>& sounds);
    // What the next screen needs beyond what is kept. Replaces what was asked for before: what the
    // two lists share goes on where it got to, the rest of the old one is let go.
    static void prepare(const std::vector<std::string>& sheets,
                        const std::vector<std::string>& sounds);
    // One frame's slice; the director runs it after every step.
    static void step();
    // Whether everything asked for has been read and decoded (the textures are made as frames
    // are drawn).
    static bool isDone();
    // Lets everything go: the end of a run, or between tests.
    static void reset();
};

} // namespace engine
