#pragma once

#include "engine/AudioEngine.h"
#include "engine/backend/sdl/PcmSound.h"

#include <map>
#include <memory>
#include <set>
#include <string>

struct Mix_Chunk;

namespace engine {

class MusicChannel;

// Sound through the mixer: effects decoded once and kept (one copy per pitch asked for), music
// decoded as it plays on its own channel.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int mixChannels = 32;
    static constexpr int sampleRate = 44100;
    static constexpr int bufferFrames = 1024;

    // Nullptr when there is no sound device; says so once on stderr. Either way SDL's sound is
    // left up until `shutDown`: taking it down waits for SDL's device watcher (up to a tenth of a
    // second), which the start, before the first picture, should not.
    static std::unique_ptr<MixerAudioBackend> open();
    // Takes SDL's sound down, once the backend (if one was opened) is gone.
    static void shutDown();
    ~MixerAudioBackend() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;

    bool isMusicPlaying() const;
    // The sound of a video: plays `sound` on a channel of its own; the music holds meanwhile.
    void startVideoSound(const PcmSound& sound);
    void endVideoSound();

    int deviceRate() const { return rate; }
    int deviceChannels() const { return channels; }
    // Effects decoded so far (one per file and pitch).
    std::size_t cachedEffects() const { return cache.size(); }

private:
    MixerAudioBackend(int rate, int channels);
    struct Cached;
    Cached* effect(const std::string& path, float pitch);
    // One line per file and problem, not one per play.
    void complain(const std::string& path, const std::string& problem);
    static void mixMusic(void* self, uint8_t* stream, int len);

    int rate;
    int channels;
    std::unique_ptr<MusicChannel> music;
    std::map<std::string, std::unique_ptr<Cached>> cache;
    std::set<std::string> broken;
    std::unique_ptr<Cached> videoSound;
};

} // namespace engine
