/*
 * Equips the body with its launcher by answering getArmObject with a new SoldierArm.
 */
#include "allies/soldier/SoldierPlayable.h"

#include "allies/soldier/SoldierArm.h"

SoldierPlayable* SoldierPlayable::create() {
    return engine::createAutoreleased<SoldierPlayable>();
}

TomArmObject* SoldierPlayable::getArmObject() {
    return SoldierArm::create();
}
