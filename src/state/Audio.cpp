/*
 * Works out a gain from the volume levels and passes the request to the sound engine. Effects
 * start from the master level, usually scaled by a category level, and end in playEffect; music
 * gets its volume through applyMusicVolume. The levels are plain statics that GameState reads and
 * writes directly when it saves and loads, so the engine learns of a changed music level only when
 * applyMusicVolume runs.
 */
#include "state/Audio.h"

#include "engine/AudioEngine.h"

float Audio::masterVolume = 1.0f;
float Audio::backgroundBaseVolume = Audio::defaultBackgroundBaseVolume;
float Audio::weaponBaseVolume = Audio::defaultWeaponBaseVolume;
float Audio::explosionBaseVolume = Audio::defaultExplosionBaseVolume;
float Audio::dialogueBaseVolume = Audio::defaultDialogueBaseVolume;
float Audio::enemyBaseVolume = Audio::defaultEnemyBaseVolume;
float Audio::powerupBaseVolume = Audio::defaultPowerupBaseVolume;
float Audio::menuSfxBaseVolume = Audio::defaultMenuSfxBaseVolume;

// At the default levels this is 1.0 * 0.8 * 0.2 = 0.16.
float Audio::musicVolume() {
    return masterVolume * backgroundBaseVolume * backgroundVolumeModifier;
}

void Audio::applyMusicVolume() {
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(musicVolume());
}

void Audio::playEffect(std::string_view file, float gain, float pitch) {
    engine::AudioEngine::getInstance()->playEffect(file, false, pitch, 0.0f, gain);
}

void Audio::playBackground(std::string_view file) {
    // A load sets the levels without telling the engine, so they are applied here before the new
    // track starts.
    applyMusicVolume();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic(file, true);
}

void Audio::stopBackground() {
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
}

void Audio::pauseBackground() {
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void Audio::resumeBackground() {
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

bool Audio::isPlayingBackground() {
    return engine::AudioEngine::getInstance()->isBackgroundMusicPlaying();
}

void Audio::playWeapon(std::string_view file) {
    playEffect(file, masterVolume * weaponBaseVolume);
}

void Audio::playExplosion(std::string_view file) {
    playEffect(file, masterVolume * explosionBaseVolume);
}

void Audio::playDialogue(std::string_view file) {
    playEffect(file, masterVolume * dialogueBaseVolume);
}

void Audio::playEnemy(std::string_view file) {
    // With master 1, enemy 0.7 and dialogue 0.5 the gain is 0.35; a dialogue level of 0 silences
    // these sounds too.
    playEffect(file, masterVolume * enemyBaseVolume * dialogueBaseVolume);
}

void Audio::playPowerup(std::string_view file) {
    playEffect(file, masterVolume * powerupBaseVolume);
}

void Audio::playMenuSfx(std::string_view file) {
    playEffect(file, masterVolume * menuSfxBaseVolume);
}

void Audio::play(std::string_view file) {
    playEffect(file, masterVolume);
}

void Audio::play(std::string_view file, float volume) {
    playEffect(file, masterVolume * volume * masterVolume);
}

void Audio::play(std::string_view file, float volume, float pitch) {
    playEffect(file, masterVolume * volume, pitch);
}

// The value isn't clamped, so callers keep it within 0..1, the range a load accepts back. Storing
// it takes a separate GameState::save.
void Audio::setBackgroundVolume(float volume) {
    backgroundBaseVolume = volume;
    applyMusicVolume();
}

void Audio::setMasterVolume(float volume) {
    masterVolume = volume;
    applyMusicVolume();
}

// Changes the fields only; the next playBackground or volume setter passes the result to the
// engine. GameState::initialSetup runs this before a load, so a level missing from the save ends
// at its default.
void Audio::resetVolumeLevels() {
    masterVolume = 1.0f;
    backgroundBaseVolume = defaultBackgroundBaseVolume;
    weaponBaseVolume = defaultWeaponBaseVolume;
    explosionBaseVolume = defaultExplosionBaseVolume;
    dialogueBaseVolume = defaultDialogueBaseVolume;
    enemyBaseVolume = defaultEnemyBaseVolume;
    powerupBaseVolume = defaultPowerupBaseVolume;
    menuSfxBaseVolume = defaultMenuSfxBaseVolume;
}
