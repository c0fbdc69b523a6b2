/*
 * Decodes a generated half-second tone as a whole effect and as streamed music, then plays it
 * through the mixer on SDL's dummy driver. AudioDecode makes the tone before each test and skips
 * where ffmpeg is missing; MixerOnDummyDevice adds the driver setting, which must be in place
 * before a test opens the mixer. Loudness tells tone from silence, and captured stderr shows how
 * often a failure is reported.
 */
#include "MediaFixtures.h"

#include "engine/backend/sdl/AudioStream.h"
#include "engine/backend/sdl/MixerAudioBackend.h"
#include "engine/backend/sdl/MusicChannel.h"
#include "engine/backend/sdl/PcmSound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using engine::AudioStream;
using engine::MixerAudioBackend;
using engine::MusicChannel;
using engine::PcmSound;

namespace {

// AAC carries a frame of encoder delay and padding; what is left after trimming is within this.
constexpr double aacSlack = 0.03;

// Root mean square of the samples, summed in double so that squares of 16-bit values cannot
// overflow. A constant level of 1000 gives 1000, and an empty range gives 0.
double loudness(const int16_t* samples, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return count > 0 ? std::sqrt(sum / double(count)) : 0;
}

// Counts newline characters, so a last line without one is not counted.
int countLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

class AudioDecode : public testing::Test {
protected:
    void SetUp() override {
        if (!MediaFixtures::haveFfmpeg()) GTEST_SKIP() << "no ffmpeg command to make fixtures";
        tone = media.tone("tone.m4a", 0.5);
        ASSERT_FALSE(tone.empty());
    }
    MediaFixtures media;
    std::string tone;
};

TEST_F(AudioDecode, EffectDecodesToItsLengthAtTheMixerRate) {
    struct Case {
        int rate;
        int channels;
    };
    // The tone is made at 44100 Hz, so the cases keep its rate, halve it and raise it.
    for (Case c : {Case{44100, 2}, Case{22050, 1}, Case{48000, 2}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        std::string error;
        std::optional<PcmSound> sound = AudioStream::decodeAll(tone, c.rate, c.channels, error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(sound->sampleRate, c.rate);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_NEAR(sound->seconds(), 0.5, aacSlack);
        // A tone, not silence: the middle is loud.
        std::size_t mid = sound->samples.size() / 2;
        // Even the shortest case, 22050 Hz mono, holds about 11025 samples, so a window of 2000
        // around the middle stays inside the buffer.
        EXPECT_GT(loudness(&sound->samples[mid - 1000], 2000), 1000);
    }
}

TEST_F(AudioDecode, PitchChangesLengthByResampling) {
    std::string error;
    std::optional<PcmSound> sound = AudioStream::decodeAll(tone, 44100, 2, error);
    ASSERT_TRUE(sound) << error;
    PcmSound low = sound->withPitch(0.5f);
    PcmSound high = sound->withPitch(2.0f);
    EXPECT_NEAR(double(low.frames()), 2.0 * double(sound->frames()), 1);
    EXPECT_NEAR(double(high.frames()), 0.5 * double(sound->frames()), 1);
    // The rate stays the same while the frame count doubles, so the pitch lies in the samples
    // themselves and the mixer can play them at its own rate.
    EXPECT_EQ(low.sampleRate, 44100);
    EXPECT_EQ(sound->withPitch(1).frames(), sound->frames());
    // Nonsense pitches play the sound as it is rather than failing or exploding in size.
    EXPECT_EQ(sound->withPitch(0).frames(), sound->frames());
    // NaN makes every ordered comparison false, so a check such as "pitch <= 0" would let it
    // through.
    EXPECT_EQ(sound->withPitch(std::nanf("")).frames(), sound->frames());
    // Taken literally, this pitch would ask for a million times the frames. The limit is ten times
    // the length, plus one frame for rounding.
    EXPECT_LE(sound->withPitch(1e-6f).frames(), sound->frames() * 10 + 1);
}

TEST_F(AudioDecode, MusicLoopsUntilStopped) {
    MusicChannel music(44100, 2);
    std::string error;
    ASSERT_TRUE(music.play(tone, true, error)) << error;
    // Two seconds of a half-second track: sound all the way through, in quarter-second blocks.
    std::vector<int16_t> block(44100 / 4 * 2);
    for (int i = 0; i < 8; ++i) {
        music.mix(block.data(), 44100 / 4);
        EXPECT_GT(loudness(block.data(), block.size()), 1000) << "block " << i;
    }
    EXPECT_TRUE(music.isPlaying());

    music.pause();
    EXPECT_FALSE(music.isPlaying());
    music.mix(block.data(), 44100 / 4);
    // The block still held loud samples from the loop above, so silence here means that a paused
    // channel overwrites the buffer instead of leaving it alone.
    EXPECT_EQ(loudness(block.data(), block.size()), 0);
    music.resume();
    music.setVolume(0.5f);
    music.mix(block.data(), 44100 / 4);
    double half = loudness(block.data(), block.size());
    music.setVolume(1);
    music.mix(block.data(), 44100 / 4);
    // The two blocks are different stretches of the looping tone, so their loudness matches only
    // roughly.
    EXPECT_NEAR(half, loudness(block.data(), block.size()) / 2, 200);

    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.mix(block.data(), 44100 / 4);
    EXPECT_EQ(loudness(block.data(), block.size()), 0);
}

TEST_F(AudioDecode, MusicWithoutLoopEndsAndFallsSilent) {
    MusicChannel music(44100, 2);
    std::string error;
    ASSERT_TRUE(music.play(tone, false, error)) << error;
    // The vector counts samples, two to a frame, while mix counts frames: 176400 samples for 88200
    // frames.
    std::vector<int16_t> twoSeconds(44100 * 2 * 2);
    music.mix(twoSeconds.data(), 44100 * 2);
    EXPECT_FALSE(music.isPlaying());
    // From shortly after the track's end (past the codec's padding) it is silence, not a repeat.
    std::size_t tail = std::size_t(0.6 * 44100) * 2;
    EXPECT_EQ(loudness(&twoSeconds[tail], twoSeconds.size() - tail), 0);
}

TEST_F(AudioDecode, CorruptFilesGiveAReasonNotACrash) {
    // Three ways to fail: bytes that are no media, a real file cut to 300 bytes, and a path where
    // no file was made.
    std::string files[] = {media.garbage("garbage.m4a"),
                           media.truncated(tone, "truncated.m4a", 300), media.path("none.m4a")};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string error;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(AudioStream::decodeAll(file, 44100, 2, error));
        MusicChannel music(44100, 2);
        std::string musicError;
        EXPECT_FALSE(music.play(file, true, musicError));
        EXPECT_FALSE(music.isPlaying());
        // The libraries print nothing of their own; the caller says it in one line.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(musicError.empty());
    }
}

// The mixer on SDL's dummy device: what CI and servers without sound cards run.
class MixerOnDummyDevice : public AudioDecode {
protected:
    void SetUp() override {
        AudioDecode::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so control
        // comes back here and has to be checked.
        if (IsSkipped() || HasFatalFailure()) return;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // The tests hold the mixer in a local variable, so it is already destroyed when this runs.
        MixerAudioBackend::shutDown();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(MixerOnDummyDevice, PlaysEffectsAndMusicWithoutComplaint) {
    testing::internal::CaptureStderr();
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open();
    // The streamed message is evaluated only on failure. On success the capture stays open for the
    // check at the end.
    ASSERT_TRUE(mixer) << testing::internal::GetCapturedStderr();
    mixer->playMusic(tone, true);
    mixer->setMusicVolume(0.2f);
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->playEffect(tone, false, 1.0f, -1.0f, 0.8f);
    mixer->playEffect(tone, false, 0.5f, 0.5f, 1.0f);
    // A pitch of 0.501 must share the entry made for 0.5, so three plays leave two cached sounds.
    mixer->playEffect(tone, false, 0.501f, 0.0f, 1.0f);
    // Decoded once per file and pitch, not per play.
    EXPECT_EQ(mixer->cachedEffects(), 2u);
    SDL_Delay(50);
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->stopAllEffects();
    mixer->stopMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    // The mixer goes before the captured text is read, so anything printed while closing counts
    // too.
    mixer.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(MixerOnDummyDevice, ABrokenSoundIsNamedOnceAndNeverPlays) {
    std::string bad = media.garbage("sfx_broken.m4a");
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open();
    ASSERT_TRUE(mixer);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        mixer->playEffect(bad, false, 1, 0, 1);
    mixer->playMusic(bad, true);
    std::string said = testing::internal::GetCapturedStderr();
    // One line covers four attempts, three as an effect and one as music, so both paths must share
    // the record of what was already reported.
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find("sfx_broken.m4a"), std::string::npos) << said;
    EXPECT_FALSE(mixer->isMusicPlaying());
    EXPECT_EQ(mixer->cachedEffects(), 0u);
}

TEST(MixerWithoutDevice, SaysSoOnceAndGivesNoBackend) {
    // SDL fails to start audio with a driver name it does not know, so the test behaves the same
    // on a machine with a sound card.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open();
    std::string said = testing::internal::GetCapturedStderr();
    MixerAudioBackend::shutDown();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(mixer);
    EXPECT_EQ(countLines(said), 1) << said;
    EXPECT_NE(said.find("without sound"), std::string::npos) << said;
}

} // namespace
