#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// What the game asked the sound engine to do; kept so tests and traces can read what would have
// been heard.
struct AudioCall {
    enum class Kind {
        EFFECT,
        MUSIC_PLAY,
        MUSIC_STOP,
        MUSIC_PAUSE,
        MUSIC_RESUME,
        MUSIC_VOLUME,
        STOP_EFFECTS
    };
    Kind kind = Kind::EFFECT;
    // The asset name, held by the engine for as long as it runs: recording a call copies no text.
    std::string_view file;
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
};

// The device side: mixing and decoding. The silent one does nothing.
class AudioBackend {
public:
    virtual ~AudioBackend();
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void playEffect(const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopAllEffects() = 0;
    // Gets an effect ready to play at once (decoded, kept); nothing by default.
    virtual void preloadEffect(const std::string& path);
};

// Plays nothing: headless runs, and the game until a device is set.
class SilentAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&, bool, float, float, float) override {}
    void stopAllEffects() override {}
};

// One looping music channel and one-shot effects, by asset name.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    // The silent backend is used until another is set.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend.get(); }

    void playBackgroundMusic(std::string_view file, bool loop = true);
    // Keeps the decoded music; a later play of the same file starts it again.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music plays (not while it is paused or stopped).
    bool isBackgroundMusicPlaying() const { return musicPlaying && !musicPaused; }
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume; }
    std::string_view getBackgroundMusicFile() const { return musicFile; }

    // Names are taken as views so a sound played by a literal name builds no string.
    void playEffect(std::string_view file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                    float gain = 1.0f);
    void stopAllEffects();
    // Finds the effect now and has the device side get it ready, so the first play costs no
    // more than the others (a scene's set-up does this for the sounds it will play).
    void preloadEffect(std::string_view file);

    // Every call, in order, while recording is on (tests switch it on; a run of the game keeps
    // none, so hours of play cost no memory). The call observer sees every call either way.
    void setRecording(bool on);
    const std::vector<AudioCall>& getRecordedCalls() const { return recorded; }
    void clearRecordedCalls() { recorded.clear(); }
    void setCallObserver(std::function<void(const AudioCall&)> observer) {
        callObserver = std::move(observer);
    }
    // How a sound file is tried in strict-asset mode: "" when it decodes, else why not. Each
    // file is tried once, when it is first played; the platform that can decode sets it.
    using DecodeCheck = std::function<std::string(const std::string& path)>;
    void setDecodeCheck(DecodeCheck check) { decodeCheck = std::move(check); }

private:
    AudioEngine();
    // Every name ever played, with where it was last found. Names are never forgotten, so views
    // of them stay valid; the path is looked up again when the search path changes.
    struct Sound {
        std::string path;
        uint64_t foundForPaths = 0;
        bool looked = false;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    using Sounds = std::unordered_map<std::string, Sound, NameHash, std::equal_to<>>;

    Sounds::value_type& sound(std::string_view file);
    void record(AudioCall call);
    // The full path of a sound, "" when it is missing. Found once per name and search path.
    const std::string& resolve(Sounds::value_type& entry, const char* kind);

    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioCall> recorded;
    bool recording = false;
    std::function<void(const AudioCall&)> callObserver;
    Sounds sounds;
    DecodeCheck decodeCheck;
    std::set<std::string, std::less<>> checkedFiles;
    std::string_view musicFile;
    float musicVolume = 1;
    bool musicPlaying = false;
    bool musicPaused = false;
};

} // namespace engine
