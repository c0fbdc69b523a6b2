/*
 * Lays a fixed run of road at set-up and then one piece per call, made by a road piece as it
 * scrolls off. Each piece is placed from the last one laid, or at startX when there is none.
 */
#include "world/RoadController.h"

#include "framework/VisualConstants.h"
#include "world/BackgroundController.h"
#include "world/RoadSection.h"
#include "world/RoadSectionData.h"
#include "world/SectionSetup.h"

#include <cmath>

void RoadController::postConstruct() {
    for (int i = 0; i < initialSectionCount; ++i)
        createRoadSection();
}

// During a replacement lastSection is normally the new piece by now. It still matches when none
// could be laid, and clearing it keeps a freed piece from being read later.
void RoadController::forgetSection(const RoadSection* section) {
    if (lastSection == section) lastSection = nullptr;
}

void RoadController::createRoadSection(float stillToMove) {
    engine::Node* parent = getParent();
    // The single, cycling and random rules keep nextIndex inside a filled list, so for them this
    // index test stops only an empty one.
    if (parent == nullptr || nextIndex > lastIndex) return;
    const RoadSectionData* data = getNextRoadSectionData();
    if (data == nullptr) return;
    RoadSection* section = RoadSection::create();
    if (section == nullptr) return;
    SectionSetup::dressSprite(section->getGameSprite(), *data);
    section->setRoadController(this);
    section->setRoadSectionData(data);

    // Neighbouring road pieces overlap by one point so no seam shows between them.
    float slot = lastSection != nullptr
                     ? lastSection->getPositionX() + lastSection->getRoadSectionData()->width - 1
                     : startX;
    // A last piece at 100.6 with width 171 gives 270.6, cut to a whole 270.
    slot = std::trunc(slot);
    section->setPosition(slot - data->overhang - stillToMove, VisualConstants::gameHeight +
                                                                  VisualConstants::roadOffsetY +
                                                                  data->offsetY);
    // This z-order is temporary: the first step of the piece replaces it with one taken from its
    // x.
    parent->addChild(section, BackgroundController::sectionZOrder);
    section->postConstruct();
    lastSection = section;
}
