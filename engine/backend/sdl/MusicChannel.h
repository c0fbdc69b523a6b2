#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class AudioStream;

// The one music track, decoded while it plays. `mix` runs on the sound device's thread; the rest
// on the main thread.
class MusicChannel {
public:
    MusicChannel(int sampleRate, int channels);
    ~MusicChannel();

    // Replaces the current track; false (with `error`) when the file cannot be played.
    bool play(const std::string& path, bool loop, std::string& error);
    void stop();
    void pause();
    void resume();
    void setVolume(float volume);
    // Silences the music without changing what the game asked for (while a video plays).
    void setSuspended(bool suspended);
    // False once stopped, paused, or at the end of a track that does not loop.
    bool isPlaying() const;

    // Writes `frames` frames of interleaved samples: the music, or silence.
    void mix(int16_t* out, int frames);

private:
    int sampleRate;
    int channels;
    mutable std::mutex lock;
    std::unique_ptr<AudioStream> stream;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    bool suspended = false;
    float volume = 1;
};

} // namespace engine
