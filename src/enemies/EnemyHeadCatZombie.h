#pragma once

#include "enemies/LevelEnemy.h"

class EnemyHeadCatHead;

// A human victim walking towards Tom with a head cat on its head. Shooting the rider off saves
// the victim (it pays at once, says thanks and fades); shooting the victim kills both. Victims
// never lie dead: a killed victim explodes at once.
class EnemyHeadCatZombie : public LevelEnemy {
public:
    static EnemyHeadCatZombie* create() { return engine::createAutoreleased<EnemyHeadCatZombie>(); }

    // Seats the rider on its head and speaks its greeting.
    void postConstruct() override;
    void step(float dt) override;
    void setStats() override;
    // A victim skips the dead body: its death is handled at once.
    void setState(int s) override;
    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_BRINDLE; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override { return getWalkAnimation(); }
    SpriteData getDeathAnimation() override { return getWalkAnimation(); }

    virtual int getMoneyOnSave();
    virtual SpriteData getSavedAnimation();
    // Where the rider sits, from the victim's position.
    virtual engine::Vec2 getHeadOffset();
    virtual EnemyType::Value getHeadCatType();

    // The rider has been shot off: pays, thanks, and leaves the saved figure in its place.
    void save();
    // The rider is gone (shot off or blown up): the victim stops carrying it.
    void riderLost() { rider = nullptr; }
    EnemyHeadCatHead* getRider() const { return rider; }

private:
    void killRider();
    void die();

    // Observed, not owned: the rider lets go of its victim as it dies.
    EnemyHeadCatHead* rider = nullptr;
};
