#pragma once

#include "engine/AudioEngine.h"

namespace engine {

// Sound through the browser: the page decodes each effect once with WebAudio and plays it with
// its gain, pitch and pan; the one music track streams through an audio element, with its own
// volume, looping and pausing. Decoding is the browser's, so the build carries no decoder of its
// own.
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
