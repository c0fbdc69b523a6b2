#pragma once

#include "engine/backend/sdl/MediaDecoder.h"
#include "engine/backend/sdl/PcmSound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SwsContext;

namespace engine {

// Decodes the picture of an ".mp4" in step with a clock: ask for the time since it started and
// the latest picture due by then is ready as RGBA pixels.
class VideoPlayer {
public:
    // Nullptr, with `error` saying why, when the file is missing, broken or has no picture.
    static std::unique_ptr<VideoPlayer> open(const std::string& path, std::string& error);
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    int width() const { return frameWidth; }
    int height() const { return frameHeight; }

    // Decodes every picture due by `seconds`; false once the video is over (or turned out to be
    // broken part-way, which `error` then tells).
    bool advanceTo(double seconds);
    // Whether `advanceTo` produced a new picture since the last call to `takeNewFrame`.
    bool takeNewFrame();
    // The latest picture, RGBA, `width() * 4` bytes a row.
    const std::vector<uint8_t>& pixels() const { return rgba; }
    long framesShown() const { return shown; }
    const std::string& error() const { return problem; }

    // The sound track at the mixer's rate and channel count, if the video has one.
    std::optional<PcmSound> decodeSound(int sampleRate, int channels) const;

private:
    VideoPlayer() = default;
    bool decodeNext();

    std::string path;
    MediaDecoder decoder;
    SwsContext* scaler = nullptr;
    double timeBase = 0;
    int64_t startStamp = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<uint8_t> rgba;
    // The decoded picture waiting for its time.
    bool haveQueued = false;
    double queuedTime = 0;
    bool ended = false;
    bool fresh = false;
    long shown = 0;
    double lastTime = 0;
    std::string problem;
};

} // namespace engine
