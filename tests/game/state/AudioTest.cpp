/*
 * Checks the gain, pitch, file and order of the calls that Audio hands to the audio engine, by
 * reading the engine's record of them instead of listening to sound. The volume levels are static
 * members shared by the whole program, so the fixture restores the defaults before and after its
 * tests and starts each one with an empty record. A test then sets levels, plays something and
 * compares the recorded calls with products worked out by hand. The last test stands outside the
 * fixture because it switches the recording itself off and on again.
 */
#include "state/Audio.h"

#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = engine::AudioCall::Kind;

// Gives a test default levels, recording switched on, no music playing and an empty list of calls.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::resetVolumeLevels();
        engine::AudioEngine::getInstance()->setRecording(true);
        engine::AudioEngine::getInstance()->stopBackgroundMusic();
        // Cleared last, so that a stop recorded by the line above is not counted among the test's
        // own calls.
        engine::AudioEngine::getInstance()->clearRecordedCalls();
    }
    void TearDown() override { Audio::resetVolumeLevels(); }

    // Hands back the engine's own list by reference. An entry taken from it should not be used
    // after the next play or clear, which can move or drop it.
    static const std::vector<engine::AudioCall>& calls() {
        return engine::AudioEngine::getInstance()->getRecordedCalls();
    }
};

// Levels that differ from each other, so a factor taken from the wrong category shows.
void setDistinctLevels(float master) {
    // Written straight to the members and not through the setters, which would send a music volume
    // to the engine. The reset test relies on this when it expects an empty record.
    Audio::masterVolume = master;
    Audio::backgroundBaseVolume = 0.9f;
    Audio::weaponBaseVolume = 0.8f;
    Audio::explosionBaseVolume = 0.7f;
    Audio::dialogueBaseVolume = 0.6f;
    Audio::enemyBaseVolume = 0.4f;
    Audio::powerupBaseVolume = 0.3f;
    Audio::menuSfxBaseVolume = 0.2f;
}

} // namespace

TEST_F(AudioTest, EffectGainsFollowTheirCategory) {
    struct Case {
        const char* name;
        float master;
        std::function<void(const std::string&)> play;
        float gain;
        float pitch;
    };
    // Enemy sounds take the dialogue level as well: 0.5 * 0.4 * 0.6 = 0.12. Giving play a volume
    // without a pitch counts the master level twice, so 0.8 becomes 0.8 * 0.5 * 0.5 = 0.2. With a
    // pitch it counts once, so 0.7 becomes 0.35.
    const Case cases[] = {
        {"playWeapon", 0.5f, Audio::playWeapon, 0.5f * 0.8f, 1.0f},
        {"playExplosion", 0.5f, Audio::playExplosion, 0.5f * 0.7f, 1.0f},
        {"playDialogue", 0.5f, Audio::playDialogue, 0.5f * 0.6f, 1.0f},
        {"playEnemy", 0.5f, Audio::playEnemy, 0.5f * 0.4f * 0.6f, 1.0f},
        {"playPowerup", 0.5f, Audio::playPowerup, 0.5f * 0.3f, 1.0f},
        {"playMenuSfx", 0.5f, Audio::playMenuSfx, 0.5f * 0.2f, 1.0f},
        {"play", 0.5f, [](const std::string& f) { Audio::play(f); }, 0.5f, 1.0f},
        {"play volume 1", 0.5f, [](const std::string& f) { Audio::play(f, 1.0f); }, 0.25f, 1.0f},
        {"play volume 0.8", 0.5f, [](const std::string& f) { Audio::play(f, 0.8f); }, 0.2f, 1.0f},
        {"play volume 1 pitch 1", 0.5f, [](const std::string& f) { Audio::play(f, 1.0f, 1.0f); },
         0.5f, 1.0f},
        {"play volume 0.7 pitch 0.5", 0.5f,
         [](const std::string& f) { Audio::play(f, 0.7f, 0.5f); }, 0.35f, 0.5f},
        {"playWeapon silent", 0.0f, Audio::playWeapon, 0.0f, 1.0f},
        {"playEnemy silent", 0.0f, Audio::playEnemy, 0.0f, 1.0f},
        {"play volume silent", 0.0f, [](const std::string& f) { Audio::play(f, 1.0f); }, 0.0f,
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDistinctLevels(c.master);
        // Emptied for each row, so that exactly one call is left to look at and entry 0 belongs to
        // this row.
        engine::AudioEngine::getInstance()->clearRecordedCalls();
        c.play("sfx_test.m4a");
        ASSERT_EQ(calls().size(), 1u);
        const engine::AudioCall& call = calls()[0];
        EXPECT_EQ(call.kind, Kind::EFFECT);
        EXPECT_EQ(call.file, "sfx_test.m4a");
        // Compared with a small tolerance, because the order in which the floats are multiplied
        // can change the last digits.
        EXPECT_NEAR(call.gain, c.gain, 1e-6);
        EXPECT_FLOAT_EQ(call.pitch, c.pitch);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_FALSE(call.loop);
    }
}

TEST_F(AudioTest, EnemySoundsFollowTheDialogueLevel) {
    Audio::playEnemy("sfx_cat.m4a");
    // With the default enemy level of 0.7 and master at 1.0, halving the dialogue level takes the
    // gain from 0.7 to 0.35.
    Audio::dialogueBaseVolume = 0.5f;
    Audio::playEnemy("sfx_cat.m4a");
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_NEAR(calls()[0].gain, 0.7f, 1e-6);
    EXPECT_NEAR(calls()[1].gain, 0.35f, 1e-6);
}

TEST_F(AudioTest, PlayBackgroundSetsTheVolumeStopsAndRestartsEveryTime) {
    Audio::masterVolume = 1.0f;
    Audio::backgroundBaseVolume = 1.0f;
    Audio::playBackground("music_mainmenu.m4a");
    Audio::playBackground("music_mainmenu.m4a");
    // One start makes three calls: volume, stop, play. Two starts make six, and start i begins at
    // index 3 * i. Asserted, because the loop would otherwise read past the end of a shorter list.
    ASSERT_EQ(calls().size(), 6u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("start " + std::to_string(i));
        EXPECT_EQ(calls()[3 * i].kind, Kind::MUSIC_VOLUME);
        // With master and background both at 1.0, what remains is the fixed factor of 0.2 applied
        // to music.
        EXPECT_NEAR(calls()[3 * i].gain, 0.2f, 1e-6);
        EXPECT_EQ(calls()[3 * i + 1].kind, Kind::MUSIC_STOP);
        EXPECT_EQ(calls()[3 * i + 2].kind, Kind::MUSIC_PLAY);
        EXPECT_EQ(calls()[3 * i + 2].file, "music_mainmenu.m4a");
        EXPECT_TRUE(calls()[3 * i + 2].loop);
    }
    EXPECT_TRUE(Audio::isPlayingBackground());
    Audio::pauseBackground();
    EXPECT_FALSE(Audio::isPlayingBackground());
    Audio::resumeBackground();
    EXPECT_TRUE(Audio::isPlayingBackground());
    Audio::stopBackground();
    EXPECT_FALSE(Audio::isPlayingBackground());
    EXPECT_EQ(calls().back().kind, Kind::MUSIC_STOP);
}

TEST_F(AudioTest, LevelChangesApplyToTheMusicAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> change;
        float musicVolume;
    };
    const Case cases[] = {
        {"default music", [] { Audio::playBackground("music_titlescreen.m4a"); },
         1.0f * 0.8f * 0.2f},
        {"setMasterVolume", [] { Audio::setMasterVolume(0.5f); }, 0.5f * 0.8f * 0.2f},
        {"setMasterVolume 0", [] { Audio::setMasterVolume(0.0f); }, 0.0f},
        {"setBackgroundVolume", [] { Audio::setBackgroundVolume(0.25f); }, 0.25f * 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The levels go back to their defaults so that a row does not build on the one before.
        // setBackgroundVolume(0.25) therefore meets a master of 1.0 and gives 0.25 * 0.2 = 0.05.
        Audio::resetVolumeLevels();
        engine::AudioEngine::getInstance()->clearRecordedCalls();
        c.change();
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(calls()[0].kind, Kind::MUSIC_VOLUME);
        EXPECT_NEAR(calls()[0].gain, c.musicVolume, 1e-6);
        // The record shows what was asked for; this shows that the engine also holds it as its
        // current music volume.
        EXPECT_NEAR(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), c.musicVolume,
                    1e-6);
    }
    // The last row set this level and no reset has run since, so the setter must have stored it as
    // well as applied it.
    EXPECT_FLOAT_EQ(Audio::backgroundBaseVolume, 0.25f);
}

TEST_F(AudioTest, ResetVolumeLevelsRestoresEveryDefault) {
    setDistinctLevels(0.1f);
    Audio::resetVolumeLevels();
    EXPECT_EQ(Audio::masterVolume, 1.0f);
    EXPECT_EQ(Audio::backgroundBaseVolume, 0.8f);
    EXPECT_EQ(Audio::weaponBaseVolume, 0.8f);
    EXPECT_EQ(Audio::explosionBaseVolume, 0.7f);
    EXPECT_EQ(Audio::dialogueBaseVolume, 1.0f);
    EXPECT_EQ(Audio::enemyBaseVolume, 0.7f);
    EXPECT_EQ(Audio::powerupBaseVolume, 0.9f);
    EXPECT_EQ(Audio::menuSfxBaseVolume, 1.0f);
    // Restoring the levels changes the members alone and sends nothing to the engine.
    EXPECT_TRUE(calls().empty());
}

// A run of the game keeps no list of what it played (hours of play would grow it for ever); the
// trace still hears every call.
TEST(AudioRecordingTest, WithRecordingOffNoCallIsKeptAndTheObserverStillHearsEach) {
    engine::AudioEngine* engine = engine::AudioEngine::getInstance();
    engine->setRecording(false);
    int heard = 0;
    engine->setCallObserver([&heard](const engine::AudioCall& call) {
        // The comparison adds 1 for a matching effect and 0 for another kind of call or file.
        heard += call.kind == Kind::EFFECT && call.file == "sfx_test.m4a";
    });
    for (int i = 0; i < 10000; ++i)
        Audio::play("sfx_test.m4a");
    EXPECT_EQ(heard, 10000);
    EXPECT_TRUE(engine->getRecordedCalls().empty());
    engine->setRecording(true);
    Audio::play("sfx_test.m4a");
    // Just the call made after recording came back on; the 10000 before it were not kept.
    EXPECT_EQ(engine->getRecordedCalls().size(), 1u);
    EXPECT_EQ(heard, 10001);
    // The observer holds a reference to the local counter, so it has to be removed before this
    // function returns.
    engine->setCallObserver(nullptr);
    engine->clearRecordedCalls();
}
