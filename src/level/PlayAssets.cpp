#include "level/PlayAssets.h"

#include "allies/AllyData.h"
#include "allies/voice/AllyDeathSoundSet.h"
#include "allies/voice/AllyHurtSoundSet.h"
#include "allies/voice/AllyInGameTauntSoundSet.h"
#include "allies/voice/AllyReloadingSoundSet.h"
#include "enemies/EnemySpriteData.h"
#include "enemies/HeadCatSoundSet.h"
#include "framework/GameSprite.h"
#include "player/WeaponData.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <string>

void PlayAssets::preloadForWave(int zone, int wave) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : sharedSheets)
        frames->preloadSpriteFramesWithFile(sheet);
    // Waves that borrow all their scenery have no sheet of their own.
    std::string waveSheet =
        "level_zone" + std::to_string(zone + 1) + "_wave" + std::to_string(wave + 1) + ".plist";
    if (engine::FileUtils::getInstance()->isFileExist(waveSheet))
        frames->preloadSpriteFramesWithFile(waveSheet);

    for (const SpriteData* animation : EnemySpriteData::all())
        GameSprite::preloadAnimation(*animation);

    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    for (const char* sound : sharedSounds)
        audio->preloadEffect(sound);
    for (const WeaponData& weapon : WeaponData::weaponData)
        if (weapon.fireSound != nullptr) audio->preloadEffect(weapon.fireSound);
    HeadCatSoundSet::getInstance()->forEachFile(
        [audio](const std::string& file) { audio->preloadEffect(file); });
    // What the party says in play (hiring taunts belong to the store).
    const AllySoundSet* partyLines[] = {
        AllyHurtSoundSet::getInstance(), AllyDeathSoundSet::getInstance(),
        AllyReloadingSoundSet::getInstance(), AllyInGameTauntSoundSet::getInstance()};
    for (const AllySoundSet* lines : partyLines)
        for (int id = 0; id < AllyData::allyCount; ++id)
            for (const std::string& file : lines->filesOf(id))
                audio->preloadEffect(file);
}
