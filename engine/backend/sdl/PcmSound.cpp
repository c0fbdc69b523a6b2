/*
 * Resamples a decoded sound by linear interpolation, changing its speed and pitch together.
 */
#include "engine/backend/sdl/PcmSound.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Beyond these a pitch is a mistake; clamping keeps a stray value from allocating minutes of sound.
constexpr float minPitch = 0.1f;
constexpr float maxPitch = 10.0f;
} // namespace

PcmSound PcmSound::withPitch(float pitch) const {
    if (!std::isfinite(pitch) || pitch <= 0) pitch = 1;
    pitch = std::clamp(pitch, minPitch, maxPitch);
    // The loop below blends two neighbouring frames, so a sound with fewer than two is returned
    // unchanged.
    if (pitch == 1 || frames() < 2) return *this;
    PcmSound out;
    out.sampleRate = sampleRate;
    out.channels = channels;
    std::size_t inFrames = frames();
    auto outFrames = static_cast<std::size_t>(std::llround(double(inFrames) / pitch));
    out.samples.resize(outFrames * channels);
    for (std::size_t f = 0; f < outFrames; ++f) {
        double at = double(f) * pitch;
        auto i = static_cast<std::size_t>(at);
        // Holds the last frame when the position runs past it: 4 frames at pitch 0.5 give 8, and
        // frame 7 lands at 3.5, so i becomes 2 and t 1.
        if (i >= inFrames - 1) i = inFrames - 2;
        double t = std::min(1.0, at - double(i));
        for (int c = 0; c < channels; ++c) {
            double a = samples[i * channels + c];
            double b = samples[(i + 1) * channels + c];
            out.samples[f * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

} // namespace engine
