#pragma once

#include "ChipSynth.h"

#include <string>
#include <vector>

// How one piece of music goes: its key, tempo, instruments, drum feel and chords. The composer
// writes the tune itself from these.
struct MusicStyle {
    enum class Mode { MAJOR, MINOR, DORIAN, MIXOLYDIAN, PHRYGIAN, HARMONIC_MINOR, LYDIAN };
    // The drum and bass feel: a light bounce, a hard drive, a heavy half-time beat, a broken
    // beat, a march, a swung shuffle, or a calm pulse for the menus.
    enum class Groove { BOUNCE, DRIVE, HALF_TIME, BREAK, MARCH, SHUFFLE, CALM };

    const char* name;
    double bpm;
    int tonic; // MIDI note of the key's first degree in the bass's octave (48 is the C below middle
               // C)
    Mode mode;
    Groove groove;
    int busyness; // 0 long notes, 1 a singing line, 2 quick runs
    ChipSynth::Instrument lead, harmony, bass;
    // Scale degrees (1 to 7), one chord a bar: the A part, the B part, the bridge, and the four
    // bars that end the track and lead back into its start.
    const char* partA;
    const char* partB;
    const char* bridge;
    const char* turnaround;
    unsigned seed;
};

// Every piece of music, by name.
const std::vector<MusicStyle>& musicStyles();
