#pragma once

#include "MusicStyle.h"

#include <string>
#include <vector>

// Writes and plays a piece in its style: an intro, then A, B and bridge parts that come back
// varied (another octave, another accompaniment, other drums), and four bars that lead back into
// the intro, so the loop has no seam. A piece runs a minute or more before it loops.
class MusicComposer {
public:
    static constexpr int sampleRate = ChipSynth::sampleRate;
    // Bump when the composing or the playing changes, so the tracks are made again.
    static constexpr int recipeVersion = 2;

    // The piece a track file plays: the waves of a zone share their zone's piece.
    static std::string compositionOf(const std::string& file);
    // The style of a piece, or nullptr when there is none of that name.
    static const MusicStyle* find(const std::string& composition);
    // Seconds the piece runs before it loops.
    static double lengthOf(const MusicStyle& style);

    static std::vector<float> compose(const MusicStyle& style);
};
