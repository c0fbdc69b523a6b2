/*
 * Turns requests made by asset name into calls on a backend that takes full paths. A play request
 * is recorded first, then its name is resolved, and the backend hears of it only when a path was
 * found. Recorded calls and the current music hold views of names, so sound first stores each name
 * as a map key and the views are taken of that key. Whether music plays or is paused is tracked
 * here from the requests, not asked of the backend.
 */
#include "engine/AudioEngine.h"

#include "engine/FileUtils.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

void AudioBackend::preloadEffect(const std::string&) {}

namespace {
// Room for a long session's calls, so recording does not grow the list in the first minutes.
constexpr std::size_t recordedRoom = 4096;
} // namespace

AudioEngine::AudioEngine() : backend(std::make_unique<SilentAudioBackend>()) {}

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// Null brings back the silent backend, so the other methods call backend without a check.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> b) {
    backend = b ? std::move(b) : std::make_unique<SilentAudioBackend>();
}

void AudioEngine::setRecording(bool on) {
    recording = on;
    if (on) {
        recorded.reserve(recordedRoom);
    } else {
        // Clearing alone would keep the reserved room; shrink_to_fit asks for it to be given back.
        recorded.clear();
        recorded.shrink_to_fit();
    }
}

// Runs before the request takes effect: during a MUSIC_VOLUME call the observer sees the new
// volume in the call, but getBackgroundMusicVolume still returns the old one.
void AudioEngine::record(AudioCall call) {
    if (recording) recorded.push_back(call);
    if (callObserver) callObserver(call);
}

AudioEngine::Sounds::value_type& AudioEngine::sound(std::string_view file) {
    auto found = sounds.find(file);
    // A string is built only the first time a name is seen. Growing an unordered_map does not move
    // its elements, so references and views handed out earlier stay good.
    if (found == sounds.end()) found = sounds.emplace(std::string(file), Sound()).first;
    return *found;
}

const std::string& AudioEngine::resolve(Sounds::value_type& entry, const char* kind) {
    FileUtils* files = FileUtils::getInstance();
    Sound& found = entry.second;
    // A missing sound is looked for again next time (and reported once): it may yet appear.
    if (found.path.empty() || found.foundForPaths != files->getSearchPathChanges()) {
        found.path = files->fullPathForFilename(entry.first);
        found.foundForPaths = files->getSearchPathChanges();
        if (found.path.empty()) {
            files->reportMissing(kind, entry.first);
            return found.path;
        }
    }
    // The insert comes last so that a file is marked as tried only when a check really runs. The
    // key is the full path, so two names for one file share one try. A broken file is reported but
    // its path is still returned.
    if (files->isStrictAssets() && decodeCheck && checkedFiles.insert(found.path).second) {
        std::string problem = decodeCheck(found.path);
        if (!problem.empty()) files->reportBroken(kind, entry.first, problem);
    }
    return found.path;
}

void AudioEngine::preloadEffect(std::string_view file) {
    const std::string& path = resolve(sound(file), "sound");
    if (!path.empty()) backend->preloadEffect(path);
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    Sounds::value_type& music = sound(file);
    // A view of the stored key, since the caller's text may be gone after this call.
    musicFile = music.first;
    record({AudioCall::Kind::MUSIC_PLAY, musicFile, musicVolume, 1, 0, loop});
    musicPlaying = true;
    musicPaused = false;
    const std::string& path = resolve(music, "sound");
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
    // Pausing counts only while music plays, so musicPaused is never true without musicPlaying.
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

void AudioEngine::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain) {
    Sounds::value_type& effect = sound(file);
    // Recorded before the lookup, so a missing effect still shows up among the calls.
    record({AudioCall::Kind::EFFECT, effect.first, gain, pitch, pan, loop});
    const std::string& path = resolve(effect, "sound");
    if (!path.empty()) backend->playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::stopAllEffects() {
    record({AudioCall::Kind::STOP_EFFECTS, "", 1, 1, 0, false});
    backend->stopAllEffects();
}

} // namespace engine
