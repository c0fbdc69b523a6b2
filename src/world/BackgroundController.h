#pragma once

#include "framework/GameObject.h"

struct BackgroundSectionData;
class BackgroundSection;

// Lays the chain of background pieces of a screen, one piece per call, from the list of its
// subclass. A career chain ends with its list; a wrapping chain starts the list again.
class BackgroundController : public GameObject {
public:
    // Pieces are added at this z-order; once moving they take 1000 - x, so the left one is on top.
    static constexpr int sectionZOrder = 1000;

    // Fills the screen and one screen beyond.
    void postConstruct() override;
    // Adds pieces until the next slot starts two visible widths away or the list is done.
    // Called by a piece during its step, `stillToMove` is how far the pieces to its right have
    // yet to move this frame: pieces step in the order they were made and a new piece makes its
    // first move next frame, so it takes this frame's move at once to stay joined to the last.
    void createBackgroundSection(float stillToMove = 0);

    // The next piece of the chain; sequence subclasses advance nextIndex.
    virtual const BackgroundSectionData* getNextBackgroundSectionData() = 0;
    // True when the list starts over after its last entry instead of ending the chain.
    virtual bool wrapBackground();

    // A piece that leaves the tree tells its controller, so the chain never points at it.
    void forgetSection(const BackgroundSection* section);

    BackgroundSection* getLastSection() const { return lastSection; }
    int getLastIndex() const { return lastIndex; }
    int getNextIndex() const { return nextIndex; }
    float getStartX() const { return startX; }

protected:
    BackgroundSection* lastSection = nullptr;
    int lastIndex = 0;
    int nextIndex = 0;
    float startX = 0;
};
