#pragma once

#include "Loudness.h"
#include "Manifest.h"
#include "MediaEncoder.h"

#include <string>

// Every sound and music file of the manifest: what kind of sound it is, how it is made (the
// chip tunes, the speech synthesiser, the effects), how loud it is levelled and how it is
// written, so that each kind takes little room and the kinds sit together at the gains the game
// plays them at.
class SoundPack {
public:
    // Bump when the effects, the speech or the levelling change, so the sounds are made again.
    static constexpr int recipeVersion = 4;

    enum class Kind { MUSIC, VOICE, WEAPON, EXPLOSION, CREATURE, MENU };

    struct Plan {
        Kind kind;
        SoundFormat format;
        double loudness;  // LUFS
        double tolerance; // LU the encoded file may miss it by
        Loudness::Basis basis;
        // True peaks are first limited to this, in dBTP; the encoding adds to them, so a file
        // whose decoded peaks pass `encodedCeiling` is limited harder and encoded again.
        double ceiling;
    };
    static constexpr double encodedCeiling = -1.3;

    static Kind kindOf(const std::string& file);
    static Plan planFor(Kind kind);

    // Queues every file whose recipe changed; false with one line in `error` when a file cannot
    // be made (no voice for a speaker, no piece for a track, no speech synthesiser).
    static bool queue(const Manifest& manifest, MediaEncoder& encoder, std::string& error);
};
