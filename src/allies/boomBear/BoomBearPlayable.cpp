/*
 * Builds Desmond's body and creates a new launcher arm whenever one is requested.
 */
#include "allies/boomBear/BoomBearPlayable.h"

#include "allies/boomBear/BoomBearArm.h"

BoomBearPlayable* BoomBearPlayable::create() {
    return engine::createAutoreleased<BoomBearPlayable>();
}

TomArmObject* BoomBearPlayable::getArmObject() {
    return BoomBearArm::create();
}
