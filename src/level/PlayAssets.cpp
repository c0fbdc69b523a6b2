/*
 * Loads sheets, animations and sounds ahead of play, so they need not be loaded in the middle of
 * the action. Both entry points begin with the shared set; a career wave then adds its own sheet
 * and any boss material, and survival adds its list of sheets.
 */
#include "level/PlayAssets.h"

#include "allies/AllyData.h"
#include "allies/voice/AllyDeathSoundSet.h"
#include "allies/voice/AllyHurtSoundSet.h"
#include "allies/voice/AllyInGameTauntSoundSet.h"
#include "allies/voice/AllyReloadingSoundSet.h"
#include "enemies/BossLineSet.h"
#include "enemies/EnemySpriteData.h"
#include "enemies/HeadCatSoundSet.h"
#include "framework/GameSprite.h"
#include "player/WeaponData.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <string>

void PlayAssets::preloadSheet(const char* sheet) {
    engine::SpriteFrameCache::getInstance()->preloadSpriteFramesWithFile(sheet);
}

// File names count from one while the arguments count from zero: zone 0, wave 2 looks for
// level_zone1_wave3.plist.
void PlayAssets::preloadForWave(int zone, int wave) {
    preloadShared();
    // Waves that borrow all their scenery have no sheet of their own.
    std::string waveSheet =
        "level_zone" + std::to_string(zone + 1) + "_wave" + std::to_string(wave + 1) + ".plist";
    if (engine::FileUtils::getInstance()->isFileExist(waveSheet))
        engine::SpriteFrameCache::getInstance()->preloadSpriteFramesWithFile(waveSheet);

    // The whole table is searched, and a wave without a matching row loads no boss material. Null
    // entries in a row's sheet list are skipped.
    for (const BossWave& boss : bossWaves) {
        if (boss.zone != zone || boss.wave != wave) continue;
        for (const char* sheet : boss.sheets)
            if (sheet != nullptr) preloadSheet(sheet);
        // The bosses share some of their lines, so all of them are ready for any boss.
        engine::AudioEngine* audio = engine::AudioEngine::getInstance();
        for (const char* sound : bossSounds)
            audio->preloadEffect(sound);
        BossLineSet::forEachFile([audio](const std::string& file) { audio->preloadEffect(file); });
    }
}

void PlayAssets::preloadForSurvival() {
    preloadShared();
    for (const char* sheet : survivalSheets)
        preloadSheet(sheet);
}

void PlayAssets::preloadShared() {
    for (const char* sheet : sharedSheets)
        preloadSheet(sheet);

    for (const SpriteData* animation : EnemySpriteData::all())
        GameSprite::preloadAnimation(*animation);
    for (const SpriteData& shot : sharedShots)
        GameSprite::preloadAnimation(shot);
    // Weapons without a bullet sprite name have no animation to load and are passed over.
    for (const WeaponData& weapon : WeaponData::weaponData)
        if (!weapon.bulletSprite.baseName.empty())
            GameSprite::preloadAnimation(weapon.bulletSprite);

    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    for (const char* sound : sharedSounds)
        audio->preloadEffect(sound);
    // A weapon may have no fire sound, marked by a null pointer.
    for (const WeaponData& weapon : WeaponData::weaponData)
        if (weapon.fireSound != nullptr) audio->preloadEffect(weapon.fireSound);
    HeadCatSoundSet::getInstance()->forEachFile(
        [audio](const std::string& file) { audio->preloadEffect(file); });
    // What the party says in play (hiring taunts belong to the store).
    const AllySoundSet* partyLines[] = {
        AllyHurtSoundSet::getInstance(), AllyDeathSoundSet::getInstance(),
        AllyReloadingSoundSet::getInstance(), AllyInGameTauntSoundSet::getInstance()};
    // Ids run from 0 to allyCount - 1, so every ally's lines are loaded, whoever is in the party.
    for (const AllySoundSet* lines : partyLines)
        for (int id = 0; id < AllyData::allyCount; ++id)
            for (const std::string& file : lines->filesOf(id))
                audio->preloadEffect(file);
}
