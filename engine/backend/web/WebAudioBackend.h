#pragma once

#include "engine/AudioEngine.h"

namespace engine {

// Sound through the browser: the page decodes each file once with WebAudio and plays effects
// with their gain, pitch and pan, and one music track with its own volume, looping and pausing.
// Decoding is the browser's, so the build carries no decoder of its own.
class WebAudioBackend final : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override;
};

} // namespace engine
