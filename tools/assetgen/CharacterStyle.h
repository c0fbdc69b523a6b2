#pragma once

#include "Palette.h"

#include <string>

// How one character or victim looks: every one has its own colour and a letter or mark.
struct CharacterStyle {
    std::string shirt;
    std::string trousers;
    std::string skin;
    std::string hair;
    std::string mark;
    // 0 man, 1 woman (longer hair), 2 robot, 3 bear, 4 big man with a beard, 5 helmet.
    int build = 0;
    // Where the body stands in its frame, so the weapon arm, attached at the character's arm
    // offsets, sits on its shoulder; 0 centres it.
    int centreX = 0;

    static const CharacterStyle& forName(const std::string& who);
};
