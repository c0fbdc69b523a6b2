#pragma once

#include "framework/GameObject.h"

struct RoadSectionData;
class RoadController;

// One road piece: moves with the world and hands over to the next piece once its right edge has
// left the screen. Road pieces sit below every background piece.
class RoadSection : public GameObject {
public:
    static RoadSection* create();
    bool init() override;
    void update(float dt) override;
    void step(float dt) override;

    void setRoadController(RoadController* controller) { roadController = controller; }
    void setRoadSectionData(const RoadSectionData* data) { roadSectionData = data; }
    const RoadSectionData* getRoadSectionData() const { return roadSectionData; }

private:
    RoadController* roadController = nullptr;
    const RoadSectionData* roadSectionData = nullptr;
};
