#pragma once

#include "framework/GameObject.h"

struct RoadSectionData;
class RoadSection;

// Lays the road of a screen: 16 pieces at set-up, then one more each time a piece leaves on the
// left. Roads never end; their subclasses cycle through or draw from their list.
class RoadController : public GameObject {
public:
    static constexpr int initialSectionCount = 16;

    void postConstruct() override;
    // Adds one piece after the last one. `stillToMove` as for background pieces.
    void createRoadSection(float stillToMove = 0);

    virtual const RoadSectionData* getNextRoadSectionData() = 0;

    // A piece that leaves the tree tells its controller, so the chain never points at it.
    void forgetSection(const RoadSection* section);

    RoadSection* getLastSection() const { return lastSection; }
    float getStartX() const { return startX; }

protected:
    RoadSection* lastSection = nullptr;
    int lastIndex = 0;
    int nextIndex = 0;
    float startX = 0;
};
