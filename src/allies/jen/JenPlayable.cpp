/*
 * Builds Jen's body and creates a new pistol arm whenever one is requested.
 */
#include "allies/jen/JenPlayable.h"

#include "allies/jen/JenArm.h"

JenPlayable* JenPlayable::create() {
    return engine::createAutoreleased<JenPlayable>();
}

TomArmObject* JenPlayable::getArmObject() {
    return JenArm::create();
}
