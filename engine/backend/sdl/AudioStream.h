#pragma once

#include "engine/backend/sdl/MediaDecoder.h"
#include "engine/backend/sdl/PcmSound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace engine {

// Decodes the audio track of a file (".m4a" AAC, or the sound of an ".mp4") bit by bit, converted
// to 16-bit samples at the rate and channel count the mixer runs at.
class AudioStream {
public:
    // Nullptr, with `error` saying why, when the file cannot be read or has no sound.
    static std::unique_ptr<AudioStream> open(const std::string& path, int sampleRate, int channels,
                                             std::string& error);
    // The whole track at once.
    static std::optional<PcmSound> decodeAll(const std::string& path, int sampleRate, int channels,
                                             std::string& error);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Fills up to `frames` frames of interleaved samples; fewer only at the end of the track.
    int read(int16_t* out, int frames);
    // Back to the start, for looping music.
    bool rewind();
    bool failed() const { return !problem.empty(); }
    const std::string& error() const { return problem; }

    int sampleRate() const { return rate; }
    int channels() const { return channelCount; }

private:
    AudioStream() = default;
    bool decodeMore();
    bool convert(const AVFrame* frame);

    MediaDecoder decoder;
    SwrContext* resampler = nullptr;
    int rate = 0;
    int channelCount = 0;
    bool finished = false;
    std::vector<int16_t> pending;
    std::size_t pendingPos = 0;
    std::string problem;
};

} // namespace engine
