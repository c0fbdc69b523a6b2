#pragma once

#include <string_view>

// Every sound of the game goes through here, sorted into categories that each have a base
// volume; one master volume scales them all. Music uses the sound engine's single looping
// channel; everything else is a one-shot effect at pitch 1 and centre pan unless stated.
// Effect gains are fixed when the effect starts.
class Audio {
public:
    Audio() = delete;

    static constexpr float defaultBackgroundBaseVolume = 0.8f;
    static constexpr float defaultWeaponBaseVolume = 0.8f;
    static constexpr float defaultExplosionBaseVolume = 0.7f;
    static constexpr float defaultDialogueBaseVolume = 1.0f;
    static constexpr float defaultEnemyBaseVolume = 0.7f;
    static constexpr float defaultPowerupBaseVolume = 0.9f;
    static constexpr float defaultMenuSfxBaseVolume = 1.0f;
    // Music is mixed well under the effects.
    static constexpr float backgroundVolumeModifier = 0.2f;

    // The levels, 0..1; the save stores all eight.
    static float masterVolume;
    static float backgroundBaseVolume;
    static float weaponBaseVolume;
    // Explosions and the full-screen powerup stings.
    static float explosionBaseVolume;
    // Voice lines, the announcer and the pug bomb's dog sounds.
    static float dialogueBaseVolume;
    static float enemyBaseVolume;
    static float powerupBaseVolume;
    static float menuSfxBaseVolume;

    // Always restarts the track, even when the same file already plays.
    static void playBackground(std::string_view file);
    // Keeps the loaded music, so the next start of the same track is quick.
    static void stopBackground();
    static void pauseBackground();
    static void resumeBackground();
    static bool isPlayingBackground();

    static void playWeapon(std::string_view file);
    static void playExplosion(std::string_view file);
    static void playDialogue(std::string_view file);
    // The dialogue level scales cat sounds as well.
    static void playEnemy(std::string_view file);
    static void playPowerup(std::string_view file);
    static void playMenuSfx(std::string_view file);
    static void play(std::string_view file);
    // The master volume counts twice here, unlike the three-argument form.
    static void play(std::string_view file, float volume);
    static void play(std::string_view file, float volume, float pitch);

    // Both also apply the new music volume at once.
    static void setBackgroundVolume(float volume);
    static void setMasterVolume(float volume);
    static void resetVolumeLevels();

private:
    static float musicVolume();
    static void applyMusicVolume();
    static void playEffect(std::string_view file, float gain, float pitch = 1.0f);
};
