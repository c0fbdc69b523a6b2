/*
 * Builds Grusha's body and creates a new minigun arm whenever one is requested.
 */
#include "allies/grusha/GrushaPlayable.h"

#include "allies/grusha/GrushaArm.h"

GrushaPlayable* GrushaPlayable::create() {
    return engine::createAutoreleased<GrushaPlayable>();
}

TomArmObject* GrushaPlayable::getArmObject() {
    return GrushaArm::create();
}
