#pragma once

#include "framework/SpriteData.h"

#include "engine/Scene.h"

#include <vector>

// A page-by-page look at every animation in the asset pack, each playing at the default rate with
// its sheet, base name and frame count. Tap the right half for the next page, the left for the
// previous one.
class GalleryLayer : public engine::Layer {
public:
    static GalleryLayer* create();
    bool init() override;

    // Every animation of every sheet in the asset search path, sorted by sheet and base name.
    static std::vector<SpriteData> findAnimations();

    int getPage() const { return page; }
    int getPageCount() const;
    void showPage(int index);

    static constexpr int columns = 3;
    static constexpr int rows = 2;

private:
    std::vector<SpriteData> animations;
    engine::Node* pageNode = nullptr;
    int page = 0;
};
