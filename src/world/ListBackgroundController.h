#pragma once

#include "world/BackgroundController.h"

#include <initializer_list>
#include <vector>

// A background controller with its own fixed list of pieces, handed out in list order.
// Subclasses with another selection rule override getNextBackgroundSectionData.
class ListBackgroundController : public BackgroundController {
public:
    static constexpr int maxListLength = 100;

    const BackgroundSectionData* getNextBackgroundSectionData() override;
    bool wrapBackground() override { return wraps; }

    int getListLength() const { return static_cast<int>(backgroundSectionList.size()); }
    const BackgroundSectionData* getListEntry(int index) const;

protected:
    // The whole list is used: lastIndex is its last entry, and the chain starts at its first.
    void setList(std::initializer_list<const BackgroundSectionData*> list);

    std::vector<const BackgroundSectionData*> backgroundSectionList;
    bool wraps = false;
};
