#pragma once

#include "world/RoadController.h"

#include <initializer_list>
#include <vector>

// A road controller with its own fixed list of pieces; the subclass's rule picks from it.
class ListRoadController : public RoadController {
public:
    static constexpr int maxListLength = 50;

    int getListLength() const { return static_cast<int>(roadSectionList.size()); }
    const RoadSectionData* getListEntry(int index) const;

protected:
    void setList(std::initializer_list<const RoadSectionData*> list);

    std::vector<const RoadSectionData*> roadSectionList;
};
