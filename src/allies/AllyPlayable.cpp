/*
 * Serves an ally's animations, offsets and weapon by table lookup on its id, caching nothing, and
 * manages an optional second arm sprite. Looks go through body(); the weapon takes two lookups,
 * from the id to its AllyData row and from that row's weaponId to WeaponData.
 */
#include "allies/AllyPlayable.h"

#include "allies/AllyBody.h"
#include "allies/AllyData.h"
#include "framework/GameSprite.h"

const AllyBody& AllyPlayable::body() const {
    // An id outside the table falls back to row 0, the same fallback getWeaponData uses, so looks
    // and weapon stay in step.
    return AllyBody::bodies[AllyData::isAllyId(allyId) ? allyId : 0];
}

SpriteData AllyPlayable::getWalkingAnimation() {
    return body().walk[0];
}
SpriteData AllyPlayable::getWalkingAnimationDamage1() {
    return body().walk[1];
}
SpriteData AllyPlayable::getWalkingAnimationDamage2() {
    return body().walk[2];
}
SpriteData AllyPlayable::getWalkingAnimationDamage3() {
    return body().walk[3];
}
SpriteData AllyPlayable::getStandingAnimation() {
    return body().stand[0];
}
SpriteData AllyPlayable::getStandingAnimationDamage1() {
    return body().stand[1];
}
SpriteData AllyPlayable::getStandingAnimationDamage2() {
    return body().stand[2];
}
SpriteData AllyPlayable::getStandingAnimationDamage3() {
    return body().stand[3];
}
SpriteData AllyPlayable::getDeathAnimation() {
    return body().death;
}
engine::Vec2 AllyPlayable::getDeathAnimationOffset() {
    return body().deathOffset;
}

WeaponData AllyPlayable::getWeaponData() {
    int id = AllyData::isAllyId(allyId) ? allyId : 0;
    return WeaponData::weaponData[AllyData::allyData[id].weaponId];
}

std::array<engine::Vec2, 2> AllyPlayable::getArmOffsets() {
    return body().armOffsets;
}

GameSprite* AllyPlayable::addSecondArm(const SpriteData& look, engine::Vec2 origin, engine::Vec2 at,
                                       int z) {
    // Takes the old sprite off first, so a repeated call replaces the second arm instead of
    // stacking another.
    if (secondArm != nullptr) removeChild(secondArm);
    secondArm = GameSprite::create();
    if (secondArm == nullptr) return nullptr;
    secondArm->setSprite(look);
    secondArm->setOrigin(origin);
    secondArm->setPosition(at);
    addChild(secondArm, z);
    return secondArm;
}
