#include "engine/AudioEngine.h"

#include "engine/FileUtils.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

namespace {
class SilentAudioBackend final : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&, bool, float, float, float) override {}
    void stopAllEffects() override {}
};
} // namespace

AudioEngine::AudioEngine() : backend(std::make_unique<SilentAudioBackend>()) {}

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> b) {
    backend = b ? std::move(b) : std::make_unique<SilentAudioBackend>();
}

void AudioEngine::record(AudioCall call) {
    recorded.push_back(call);
    if (callObserver) callObserver(recorded.back());
}

std::string AudioEngine::resolve(const std::string& file, const char* kind) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        files->reportMissing(kind, file);
    } else if (files->isStrictAssets() && decodeCheck && checkedFiles.insert(path).second) {
        std::string problem = decodeCheck(path);
        if (!problem.empty()) files->reportBroken(kind, file, problem);
    }
    return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record({AudioCall::Kind::MUSIC_PLAY, file, musicVolume, 1, 0, loop});
    musicFile = file;
    musicPlaying = true;
    musicPaused = false;
    std::string path = resolve(file, "sound");
    if (!path.empty()) backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    record({AudioCall::Kind::MUSIC_STOP, musicFile, musicVolume, 1, 0, false});
    musicPlaying = false;
    musicPaused = false;
    backend->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    record({AudioCall::Kind::MUSIC_PAUSE, musicFile, musicVolume, 1, 0, false});
    if (musicPlaying) musicPaused = true;
    backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record({AudioCall::Kind::MUSIC_RESUME, musicFile, musicVolume, 1, 0, false});
    musicPaused = false;
    backend->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    record({AudioCall::Kind::MUSIC_VOLUME, musicFile, volume, 1, 0, false});
    musicVolume = volume;
    backend->setMusicVolume(volume);
}

void AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                             float gain) {
    record({AudioCall::Kind::EFFECT, file, gain, pitch, pan, loop});
    std::string path = resolve(file, "sound");
    if (!path.empty()) backend->playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::stopAllEffects() {
    record({AudioCall::Kind::STOP_EFFECTS, "", 1, 1, 0, false});
    backend->stopAllEffects();
}

} // namespace engine
