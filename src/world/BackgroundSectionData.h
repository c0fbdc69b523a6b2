#pragma once

// One kind of background piece. The picture starts `overhang` points left of its slot (it reaches
// into the previous piece) and the next slot starts `width` points right of the picture's left
// edge, so a piece advances the chain by width - overhang.
struct BackgroundSectionData {
    const char* sheet;
    const char* baseName;
    int frameCount;
    float overhang;
    float width;
    // Of the picture's top edge above (positive) or below the top of the play area.
    float offsetY;
};
