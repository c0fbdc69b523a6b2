#pragma once

// One kind of road piece, laid out like a background piece but along the road line.
struct RoadSectionData {
    const char* sheet;
    const char* baseName;
    int frameCount;
    float overhang;
    float width;
    // Of the picture's top edge from the road line.
    float offsetY;
};
