/*
 * Gives the random rule four pieces; lastIndex becomes 3, so draws cover indices 0 to 3.
 */
#include "world/SuburbanRoadController.h"

#include "world/SuburbanRoadSectionData.h"

SuburbanRoadController* SuburbanRoadController::create() {
    return engine::createAutoreleased<SuburbanRoadController>();
}

SuburbanRoadController::SuburbanRoadController() {
    using D = SuburbanRoadSectionData;
    setList({&D::roadA, &D::roadB, &D::roadC, &D::roadD});
}
