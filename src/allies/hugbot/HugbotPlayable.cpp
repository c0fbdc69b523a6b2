/*
 * Builds the robot's body and creates a new weapon arm whenever one is requested.
 */
#include "allies/hugbot/HugbotPlayable.h"

#include "allies/hugbot/HugbotArm.h"

HugbotPlayable* HugbotPlayable::create() {
    return engine::createAutoreleased<HugbotPlayable>();
}

TomArmObject* HugbotPlayable::getArmObject() {
    return HugbotArm::create();
}
