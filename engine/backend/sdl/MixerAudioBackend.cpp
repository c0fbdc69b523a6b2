/*
 * Plays effects, music and video sound through SDL_mixer. Effects are decoded whole to the
 * device's rate and channel count, cached by path and pitch, and started on a free channel of
 * their group. Music is pulled by the mixer through a hook into the MusicChannel, while a video's
 * sound takes channel 0 and suspends the music. The mixer holds raw pointers to the backend and to
 * cached samples, so teardown silences it before freeing them.
 */
#include "engine/backend/sdl/MixerAudioBackend.h"

#include "engine/FileUtils.h"

#include "engine/backend/sdl/AudioStream.h"
#include "engine/backend/sdl/MusicChannel.h"
#include "engine/backend/sdl/QuietStderr.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// Channel 0 is kept for the sound of videos; effects take the others.
constexpr int videoChannel = 0;
constexpr int effectGroup = 1;

// Maps a gain to the mixer's 0 to 128 scale, so 0.5 gives 64. NaN and infinities give silence,
// since clamping would let NaN through to the rounding.
int mixVolume(float gain) {
    if (!std::isfinite(gain)) return 0;
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string pitchKey(const std::string& path, float pitch) {
    // Pitches that differ by less than a hundredth sound the same; one copy serves them all.
    long hundredths = std::lround(pitch * 100);
    // A pitch of 1.5 gives the path followed by "@150".
    return path + "@" + std::to_string(hundredths);
}
} // namespace

// Keeps samples and chunk together because the chunk points into the vector instead of copying it:
// `samples` must not be resized or freed while the chunk lives.
struct MixerAudioBackend::Cached {
    PcmSound sound;
    Mix_Chunk* chunk = nullptr;

    explicit Cached(PcmSound s) : sound(std::move(s)) {
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                  Uint32(sound.samples.size() * sizeof(int16_t)));
    }
    ~Cached() {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    bool opened;
    {
        // The scope ends before the message below, so that our own line still reaches stderr.
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    }
    if (!opened) {
        std::fprintf(stderr, "purrzap: no sound device (%s); playing without sound\n",
                     SDL_GetError());
        return nullptr;
    }
    // The device may run at another rate or channel count than asked for, so everything is decoded
    // to what it reports.
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS) {
        std::fprintf(stderr, "purrzap: the sound device runs an unusable sample format; "
                             "playing without sound\n");
        Mix_CloseAudio();
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(rate, channels));
    Mix_AllocateChannels(mixChannels);
    Mix_ReserveChannels(1);
    // Channels 1 to 31 form the effect group, so at most 31 effects sound at once.
    Mix_GroupChannels(videoChannel + 1, mixChannels - 1, effectGroup);
    // The hook keeps this raw address; the destructor takes it back.
    Mix_HookMusic(&MixerAudioBackend::mixMusic, backend.get());
    return backend;
}

MixerAudioBackend::MixerAudioBackend(int r, int c)
    : rate(r), channels(c), music(std::make_unique<MusicChannel>(r, c)) {}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: the callback goes first because it uses `music`, then the channels stop,
    // then their samples are freed, and the device closes last.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    cache.clear();
    videoSound.reset();
    Mix_CloseAudio();
}

void MixerAudioBackend::shutDown() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::mixMusic(void* self, uint8_t* stream, int len) {
    auto* backend = static_cast<MixerAudioBackend*>(self);
    // `len` is in bytes: 4096 bytes of stereo are 2048 samples, or 1024 frames.
    int frames = len / int(sizeof(int16_t)) / backend->channels;
    backend->music->mix(reinterpret_cast<int16_t*>(stream), frames);
}

void MixerAudioBackend::complain(const std::string& path, const std::string& problem) {
    if (!broken.insert(path).second) return;
    FileUtils::getInstance()->reportBroken("sound", path, problem);
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    std::string error;
    if (!music->play(path, loop, error)) complain(path, error);
}

void MixerAudioBackend::stopMusic() {
    music->stop();
}
void MixerAudioBackend::pauseMusic() {
    music->pause();
}
void MixerAudioBackend::resumeMusic() {
    music->resume();
}
void MixerAudioBackend::setMusicVolume(float volume) {
    music->setVolume(volume);
}
bool MixerAudioBackend::isMusicPlaying() const {
    return music->isPlaying();
}

// Pitched copies are made from the decoded copy at pitch 1, so a file is decoded once however many
// pitches are asked for. The pointer stays valid until the destructor clears the cache.
MixerAudioBackend::Cached* MixerAudioBackend::effect(const std::string& path, float pitch) {
    // A file that failed before, as music too, is not tried again as an effect.
    if (broken.count(path) != 0) return nullptr;
    std::string base = pitchKey(path, 1);
    auto found = cache.find(base);
    if (found == cache.end()) {
        std::string error;
        std::optional<PcmSound> sound = AudioStream::decodeAll(path, rate, channels, error);
        if (!sound) {
            complain(path, error);
            return nullptr;
        }
        found = cache.emplace(base, std::make_unique<Cached>(std::move(*sound))).first;
    }
    std::string key = pitchKey(path, pitch);
    // A pitch that rounds to 1.00, such as 1.004, uses the base copy.
    if (key == base) return found->second.get();
    auto pitched = cache.find(key);
    if (pitched == cache.end())
        pitched =
            cache.emplace(key, std::make_unique<Cached>(found->second->sound.withPitch(pitch)))
                .first;
    return pitched->second.get();
}

void MixerAudioBackend::preloadEffect(const std::string& path) {
    effect(path, 1);
}

void MixerAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                   float gain) {
    Cached* cached = effect(path, pitch);
    if (cached == nullptr || cached->chunk == nullptr) return;
    // Volume and pan go on the free channel before it starts, so no buffer plays at the old ones.
    int channel = Mix_GroupAvailable(effectGroup);
    // With every effect channel busy the new sound is dropped; none is cut off for it.
    if (channel < 0) return;
    Mix_Volume(channel, mixVolume(gain));
    float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Panning only turns down the far side: at 0.5 the left gets 128 and the right stays at 255.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
    Mix_SetPanning(channel, left, right);
    Mix_PlayChannel(channel, cached->chunk, loop ? -1 : 0);
}

void MixerAudioBackend::stopAllEffects() {
    for (int channel = 0; channel < mixChannels; ++channel)
        if (channel != videoChannel) Mix_HaltChannel(channel);
}

void MixerAudioBackend::startVideoSound(const PcmSound& sound) {
    endVideoSound();
    // Comes after `endVideoSound`, which lifts the suspension.
    music->setSuspended(true);
    // Raw samples are played without conversion, so a sound in another format, or an empty one,
    // stays silent; the music is held until `endVideoSound` all the same.
    if (sound.sampleRate != rate || sound.channels != channels) return;
    videoSound = std::make_unique<Cached>(sound);
    if (videoSound->chunk == nullptr) return;
    Mix_Volume(videoChannel, MIX_MAX_VOLUME);
    Mix_PlayChannel(videoChannel, videoSound->chunk, 0);
}

void MixerAudioBackend::endVideoSound() {
    // The channel must stop before the samples it reads are freed.
    Mix_HaltChannel(videoChannel);
    videoSound.reset();
    music->setSuspended(false);
}

} // namespace engine
