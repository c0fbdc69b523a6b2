/*
 * Collects the names of sheets and sounds into Needs lists, then either loads them at once or
 * passes them to engine::Preparation. The same builders feed both ways, so what is prepared ahead
 * matches what the screen later loads for itself. Preloading takes the shared list and the
 * screen's own, while preparing takes only the own list and leaves the shared one to keepShared.
 * The lists are built anew on each call and nothing is stored here.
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
#include "engine/Preparation.h"
#include "engine/SpriteFrameCache.h"

PlayAssets::Needs PlayAssets::sharedNeeds() {
    Needs needs;
    needs.sheets.assign(sharedSheets.begin(), sharedSheets.end());
    needs.sounds.assign(sharedSounds.begin(), sharedSounds.end());
    // A weapon may have no fire sound; the null test matters because a std::string must not be
    // built from a null pointer.
    for (const WeaponData& weapon : WeaponData::weaponData)
        if (weapon.fireSound != nullptr) needs.sounds.emplace_back(weapon.fireSound);
    HeadCatSoundSet::getInstance()->forEachFile(
        [&needs](const std::string& file) { needs.sounds.push_back(file); });
    // What the party says in play (hiring taunts belong to the store).
    const AllySoundSet* partyLines[] = {
        AllyHurtSoundSet::getInstance(), AllyDeathSoundSet::getInstance(),
        AllyReloadingSoundSet::getInstance(), AllyInGameTauntSoundSet::getInstance()};
    // Asks each set for the files of each ally id from 0 up to allyCount, so a new ally is covered
    // once allyCount includes it.
    for (const AllySoundSet* lines : partyLines)
        for (int id = 0; id < AllyData::allyCount; ++id)
            for (const std::string& file : lines->filesOf(id))
                needs.sounds.push_back(file);
    return needs;
}

PlayAssets::Needs PlayAssets::waveNeeds(int zone, int wave) {
    Needs needs;
    // Waves that borrow all their scenery have no sheet of their own.
    std::string waveSheet =
        "level_zone" + std::to_string(zone + 1) + "_wave" + std::to_string(wave + 1) + ".plist";
    // The name counts from 1 and the arguments from 0: zone 0, wave 1 looks for
    // level_zone1_wave2.plist. Without such a file nothing is added and the wave relies on the
    // other lists.
    if (engine::FileUtils::getInstance()->isFileExist(waveSheet)) needs.sheets.push_back(waveSheet);
    for (const BossWave& boss : bossWaves) {
        if (boss.zone != zone || boss.wave != wave) continue;
        // A row has room for five sheets and the unused places are null: zone 0, wave 4 adds
        // sprite_boss1 and skips four.
        for (const char* sheet : boss.sheets)
            if (sheet != nullptr) needs.sheets.emplace_back(sheet);
        // The bosses share some of their lines, so all of them are ready for any boss.
        needs.sounds.assign(bossSounds.begin(), bossSounds.end());
        // Has to follow the assign above, which replaces the whole list; lines appended earlier
        // would be lost.
        BossLineSet::forEachFile(
            [&needs](const std::string& file) { needs.sounds.push_back(file); });
    }
    return needs;
}

PlayAssets::Needs PlayAssets::survivalNeeds() {
    Needs needs;
    needs.sheets.assign(survivalSheets.begin(), survivalSheets.end());
    return needs;
}

void PlayAssets::preload(const Needs& own) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The braced list holds copies of both Needs and lives until the loop ends; the shared ones go
    // first.
    for (const Needs& needs : {sharedNeeds(), own}) {
        for (const std::string& sheet : needs.sheets)
            cache->preloadSpriteFramesWithFile(sheet);
        for (const std::string& sound : needs.sounds)
            audio->preloadEffect(sound);
    }
    // From here on the work is the same for each screen, whatever `own` holds.
    for (const SpriteData* animation : EnemySpriteData::all())
        GameSprite::preloadAnimation(*animation);
    for (const SpriteData& shot : sharedShots)
        GameSprite::preloadAnimation(shot);
    for (const WeaponData& weapon : WeaponData::weaponData)
        if (!weapon.bulletSprite.baseName.empty())
            GameSprite::preloadAnimation(weapon.bulletSprite);
}

void PlayAssets::preloadForWave(int zone, int wave) {
    preload(waveNeeds(zone, wave));
}

void PlayAssets::preloadForSurvival() {
    preload(survivalNeeds());
}

void PlayAssets::keepShared() {
    Needs shared = sharedNeeds();
    engine::Preparation::keep(shared.sheets, shared.sounds);
}

void PlayAssets::prepareForWave(int zone, int wave) {
    Needs own = waveNeeds(zone, wave);
    // Leaves out the shared names, so keepShared has to have been called for those to be ready
    // ahead as well.
    engine::Preparation::prepare(own.sheets, own.sounds);
}

void PlayAssets::prepareForSurvival() {
    Needs own = survivalNeeds();
    engine::Preparation::prepare(own.sheets, own.sounds);
}
