/*
 * Keeps the street laid ahead of the screen. Set-up fills it once; after that a piece scrolling
 * off asks for more before it leaves the tree. Each new piece joins the last one laid, and
 * nextIndex running past lastIndex either ends the chain or sends it back to the start.
 */
#include "world/BackgroundController.h"

#include "framework/VisualConstants.h"
#include "world/BackgroundSection.h"
#include "world/BackgroundSectionData.h"
#include "world/SectionSetup.h"

#include "engine/Director.h"

#include <cmath>

void BackgroundController::postConstruct() {
    createBackgroundSection();
}

bool BackgroundController::wrapBackground() {
    return false;
}

void BackgroundController::forgetSection(const BackgroundSection* section) {
    if (lastSection == section) lastSection = nullptr;
}

void BackgroundController::createBackgroundSection(float stillToMove) {
    engine::Node* parent = getParent();
    // Pieces become siblings of the controller, so it must be in the tree before postConstruct.
    if (parent == nullptr) return;
    float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // Where the next slot starts, before this frame's move.
    float nextSlot = lastSection != nullptr ? lastSection->getPositionX() +
                                                  lastSection->getBackgroundSectionData()->width
                                            : startX;
    for (;;) {
        if (wrapBackground() && nextIndex > lastIndex) nextIndex = 0;
        if (nextIndex > lastIndex) return;
        const BackgroundSectionData* data = getNextBackgroundSectionData();
        if (data == nullptr) return;
        BackgroundSection* section = BackgroundSection::create();
        if (section == nullptr) return;
        SectionSetup::dressSprite(section->getGameSprite(), *data);
        // The list rule has already advanced nextIndex, so an index past the end means this piece
        // is the final one.
        if (!wrapBackground() && nextIndex > lastIndex) section->setIsLast(true);
        section->setBackgroundController(this);
        section->setBackgroundSectionData(data);

        // Whole points, so neighbouring pictures never blur into each other's pixels.
        float slot = std::trunc(nextSlot);
        // A slot at 300 with overhang 19 and width 173 puts the picture at 281 and the next slot
        // at 454.
        float x = slot - data->overhang;
        nextSlot = x + data->width;
        // Only the placed position takes the move; nextSlot stays in coordinates from before it.
        section->setPosition(x - stillToMove, VisualConstants::gameHeight + data->offsetY);
        parent->addChild(section, sectionZOrder);
        section->postConstruct();
        lastSection = section;
        // Tested after laying, so the piece that starts at or past the limit is still added.
        if (slot >= 2 * visibleWidth) return;
    }
}
