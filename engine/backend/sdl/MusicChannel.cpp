/*
 * Feeds one music track to the sound device piece by piece. The control methods change the stream
 * and a few flags, and mix reads them under the same lock, so a request takes effect with the next
 * buffer.
 */
#include "engine/backend/sdl/MusicChannel.h"

#include "engine/backend/sdl/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

MusicChannel::MusicChannel(int rate, int channelCount) : sampleRate(rate), channels(channelCount) {}

MusicChannel::~MusicChannel() = default;

bool MusicChannel::play(const std::string& path, bool loopTrack, std::string& error) {
    // Opened outside the lock so the sound thread never waits for the disk.
    std::unique_ptr<AudioStream> next = AudioStream::open(path, sampleRate, channels, error);
    // Declared outside the locked block so the replaced stream is destroyed after the lock is
    // released. A failed open still replaces it, leaving no track.
    std::unique_ptr<AudioStream> old;
    {
        std::lock_guard<std::mutex> guard(lock);
        old = std::move(stream);
        stream = std::move(next);
        loop = loopTrack;
        playing = stream != nullptr;
        paused = false;
    }
    return playing;
}

void MusicChannel::stop() {
    std::lock_guard<std::mutex> guard(lock);
    playing = false;
    paused = false;
    if (stream) stream->rewind();
}

void MusicChannel::pause() {
    std::lock_guard<std::mutex> guard(lock);
    if (playing) paused = true;
}

void MusicChannel::resume() {
    std::lock_guard<std::mutex> guard(lock);
    paused = false;
}

void MusicChannel::setVolume(float v) {
    std::lock_guard<std::mutex> guard(lock);
    // NaN and infinity become silence.
    volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void MusicChannel::setSuspended(bool s) {
    std::lock_guard<std::mutex> guard(lock);
    suspended = s;
}

bool MusicChannel::isPlaying() const {
    std::lock_guard<std::mutex> guard(lock);
    return playing && !paused;
}

void MusicChannel::mix(int16_t* out, int frames) {
    // Silence comes first, so an early return or a track that ends mid-buffer leaves the rest
    // quiet.
    std::memset(out, 0, std::size_t(frames) * channels * sizeof(int16_t));
    std::lock_guard<std::mutex> guard(lock);
    if (!stream || !playing || paused || suspended) return;
    int done = 0;
    bool rewound = false;
    while (done < frames) {
        int got = stream->read(out + std::size_t(done) * channels, frames - done);
        done += got;
        if (done == frames) break;
        // A track that ends straight after a rewind has nothing to loop: stop rather than spin.
        if (!loop || (rewound && got == 0) || !stream->rewind()) {
            playing = false;
            break;
        }
        // Only an empty read sets this: a track sitting at its end gets one rewind, and a second
        // empty read stops it.
        rewound = got == 0 || rewound;
    }
    if (volume < 1) {
        for (int i = 0; i < done * channels; ++i)
            out[i] = static_cast<int16_t>(std::lround(out[i] * volume));
    }
}

} // namespace engine
