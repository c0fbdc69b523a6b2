/*
 * Equips the body with its rifle by answering getArmObject with a new SniperArm.
 */
#include "allies/sniper/SniperPlayable.h"

#include "allies/sniper/SniperArm.h"

SniperPlayable* SniperPlayable::create() {
    return engine::createAutoreleased<SniperPlayable>();
}

TomArmObject* SniperPlayable::getArmObject() {
    return SniperArm::create();
}
