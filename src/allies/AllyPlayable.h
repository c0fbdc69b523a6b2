#pragma once

#include "player/PlayableBase.h"

struct AllyBody;

// The body every ally shares: its looks and arm offsets come from its row of AllyBody, its
// weapon from its row of AllyData. A character's Playable class adds its arm and whatever its
// body does besides.
class AllyPlayable : public PlayableBase {
public:
    SpriteData getWalkingAnimation() override;
    SpriteData getWalkingAnimationDamage1() override;
    SpriteData getWalkingAnimationDamage2() override;
    SpriteData getWalkingAnimationDamage3() override;
    SpriteData getStandingAnimation() override;
    SpriteData getStandingAnimationDamage1() override;
    SpriteData getStandingAnimationDamage2() override;
    SpriteData getStandingAnimationDamage3() override;
    SpriteData getDeathAnimation() override;
    engine::Vec2 getDeathAnimationOffset() override;
    WeaponData getWeaponData() override;
    std::array<engine::Vec2, 2> getArmOffsets() override;
    int getAllyId() override { return allyId; }

    TomArmObject* getArm() const { return arm; }
    GameSprite* getSecondArm() const { return secondArm; }

protected:
    explicit AllyPlayable(int allyId) : allyId(allyId) {}
    const AllyBody& body() const;
    // Puts in a plain sprite as the body's second arm, drawn with it and tinted with it.
    GameSprite* addSecondArm(const SpriteData& look, engine::Vec2 origin, engine::Vec2 at, int z);

private:
    int allyId;
};
