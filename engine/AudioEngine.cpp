#include "engine/AudioEngine.h"

#include "engine/FileUtils.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

void AudioBackend::preloadEffect(const std::string&) {}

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

const std::string& AudioEngine::resolve(const std::string& file, const char* kind) {
    FileUtils* files = FileUtils::getInstance();
    if (files->getSearchPathChanges() != resolvedForPaths) {
        resolved.clear();
        resolvedForPaths = files->getSearchPathChanges();
    }
    auto found = resolved.find(file);
    if (found == resolved.end()) {
        std::string path = files->fullPathForFilename(file);
        // A missing sound is looked for again next time (and reported once): it may yet appear.
        if (path.empty()) {
            files->reportMissing(kind, file);
            static const std::string none;
            return none;
        }
        found = resolved.emplace(file, std::move(path)).first;
    }
    const std::string& path = found->second;
    if (files->isStrictAssets() && decodeCheck && checkedFiles.insert(path).second) {
        std::string problem = decodeCheck(path);
        if (!problem.empty()) files->reportBroken(kind, file, problem);
    }
    return path;
}

void AudioEngine::preloadEffect(const std::string& file) {
    const std::string& path = resolve(file, "sound");
    if (!path.empty()) backend->preloadEffect(path);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record({AudioCall::Kind::MUSIC_PLAY, file, musicVolume, 1, 0, loop});
    musicFile = file;
    musicPlaying = true;
    musicPaused = false;
    const std::string& path = resolve(file, "sound");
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
    const std::string& path = resolve(file, "sound");
    if (!path.empty()) backend->playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::stopAllEffects() {
    record({AudioCall::Kind::STOP_EFFECTS, "", 1, 1, 0, false});
    backend->stopAllEffects();
}

} // namespace engine
