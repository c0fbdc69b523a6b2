/*
 * Holds the table of musical styles, one row per piece, and three helpers that build the
 * instruments in it. MusicComposer looks a row up by name and derives sections, tune and tempo
 * from it, so a change to a row changes how that piece sounds. The names are keys: the zone and
 * boss rows have to match what MusicComposer::compositionOf() makes of a track's file name.
 */
#include "MusicStyle.h"

// The suburbs are bright and quick; downtown swings; the skyscraper marches in a minor key; the
// cat ship and the last zone are slow, heavy and dark. Each boss runs faster and harder than its
// zone's waves; the menus and the credits are calm.

namespace {

using Wave = ChipSynth::Wave;
using Mode = MusicStyle::Mode;
using Groove = MusicStyle::Groove;

// The braces fill ChipSynth::Instrument by position, here and in the two helpers below, so a
// change to the order of its members has to be followed in all three. gain comes early as a
// parameter but last in the struct.
ChipSynth::Instrument pulse(double duty, float gain, double decay = 0.12, double sustain = 0.6,
                            double release = 0.05, double vibrato = 0.0) {
    return {Wave::PULSE, duty, 0.004, decay, sustain, release, vibrato, 0.0, gain};
}
// Takes no duty, decay or vibrato: they are fixed here, with vibrato at zero.
ChipSynth::Instrument triangle(float gain, double sustain = 0.9, double release = 0.03) {
    return {Wave::TRIANGLE, 0.5, 0.003, 0.05, sustain, release, 0.0, 0.0, gain};
}
// Like pulse() but with a fixed duty, and with 0.3 where the other two helpers pass 0.0.
ChipSynth::Instrument saw(float gain, double decay = 0.2, double sustain = 0.5,
                          double release = 0.08, double vibrato = 0.0) {
    return {Wave::SAW, 0.5, 0.006, decay, sustain, release, vibrato, 0.3, gain};
}

} // namespace

const std::vector<MusicStyle>& musicStyles() {
    // Built on the first call and kept until the program ends, so pointers to rows stay valid.
    // Each part has four chords here, which formOf() doubles to eight bars, except in the intro
    // and turnaround. The seed feeds nothing but the tune: a new one gives another melody over the
    // same chords, bass and drums. With two rows of one name, find() would return the first.
    static const std::vector<MusicStyle> styles = {
        // name, bpm, tonic, mode, groove, busyness, lead, harmony, bass, A, B, bridge, turnaround,
        // seed
        {"titlescreen", 108, 41, Mode::MAJOR, Groove::MARCH, 1,
         pulse(0.5, 0.20f, 0.2, 0.7, 0.12, 0.2), pulse(0.25, 0.07f, 0.3, 0.5, 0.1), triangle(0.38f),
         "1 6 4 5", "4 5 1 6", "2 5 3 6", "4 4 5 5", 11},
        {"mainmenu", 96, 43, Mode::MAJOR, Groove::CALM, 1, triangle(0.34f, 0.8, 0.15),
         pulse(0.125, 0.06f, 0.3, 0.4, 0.15), triangle(0.34f), "1 4 6 5", "4 1 2 5", "6 3 4 5",
         "2 2 5 5", 23},
        {"credits", 84, 51, Mode::MAJOR, Groove::CALM, 0, pulse(0.5, 0.17f, 0.4, 0.6, 0.3, 0.25),
         triangle(0.16f, 0.7, 0.3), triangle(0.32f), "1 3 6 4", "4 5 3 6", "2 5 1 6", "4 5 4 5",
         37},
        {"zone1", 152, 48, Mode::MAJOR, Groove::BOUNCE, 1, pulse(0.25, 0.20f), pulse(0.125, 0.07f),
         triangle(0.38f), "1 5 6 4", "4 5 3 6", "2 5 1 6", "4 4 5 5", 101},
        {"boss1", 172, 48, Mode::HARMONIC_MINOR, Groove::DRIVE, 2, pulse(0.25, 0.19f, 0.08, 0.5),
         pulse(0.5, 0.06f, 0.05, 0.4), pulse(0.5, 0.17f, 0.06, 0.6), "1 6 4 5", "1 4 6 5",
         "6 4 2 5", "6 6 5 5", 151},
        {"zone2", 138, 50, Mode::DORIAN, Groove::SHUFFLE, 1, pulse(0.5, 0.18f, 0.15, 0.5, 0.06),
         saw(0.05f, 0.3, 0.4), triangle(0.38f), "1 4 1 7", "3 4 5 1", "6 7 4 5", "4 4 7 7", 202},
        {"boss2", 160, 50, Mode::HARMONIC_MINOR, Groove::DRIVE, 2, pulse(0.125, 0.20f, 0.1, 0.5),
         pulse(0.25, 0.06f), saw(0.13f, 0.1, 0.6), "1 6 7 5", "4 1 6 5", "6 4 2 5", "6 6 5 5", 252},
        {"zone3", 132, 45, Mode::MINOR, Groove::MARCH, 1,
         pulse(0.125, 0.20f, 0.15, 0.6, 0.08, 0.15), pulse(0.25, 0.06f), saw(0.13f), "1 6 3 7",
         "4 1 5 6", "6 4 1 5", "4 4 5 5", 303},
        {"boss3", 156, 45, Mode::PHRYGIAN, Groove::DRIVE, 2, saw(0.12f, 0.1, 0.5),
         pulse(0.5, 0.06f), pulse(0.25, 0.17f, 0.05, 0.6), "1 2 1 7", "6 7 1 1", "4 3 2 2",
         "6 7 2 2", 353},
        {"zone4", 118, 40, Mode::PHRYGIAN, Groove::HALF_TIME, 0, saw(0.12f, 0.3, 0.6, 0.15, 0.3),
         pulse(0.5, 0.06f, 0.4, 0.5, 0.2), saw(0.14f, 0.3, 0.6), "1 2 7 1", "6 7 1 2", "4 3 6 7",
         "6 7 2 2", 404},
        {"boss4", 140, 40, Mode::HARMONIC_MINOR, Groove::DRIVE, 2, saw(0.12f, 0.08, 0.5),
         pulse(0.125, 0.06f), saw(0.14f, 0.08, 0.6), "1 1 6 5", "4 4 5 5", "6 2 5 1", "6 6 5 5",
         454},
        {"zone5", 124, 49, Mode::HARMONIC_MINOR, Groove::HALF_TIME, 1,
         pulse(0.125, 0.19f, 0.2, 0.5, 0.12, 0.25), saw(0.05f, 0.4, 0.5, 0.2), saw(0.14f),
         "1 6 4 5", "1 7 6 5", "4 6 2 5", "6 6 5 5", 505},
        {"boss5", 176, 49, Mode::HARMONIC_MINOR, Groove::DRIVE, 2, pulse(0.25, 0.19f, 0.06, 0.5),
         saw(0.05f, 0.1, 0.5), saw(0.14f, 0.06, 0.6), "1 6 2 5", "4 5 1 1", "6 7 3 5", "6 6 5 5",
         555},
        {"survival_fizzleBopMode", 164, 41, Mode::DORIAN, Groove::BREAK, 2, pulse(0.25, 0.19f),
         pulse(0.125, 0.07f, 0.05, 0.4), pulse(0.5, 0.17f, 0.05, 0.7), "1 4 7 4", "3 4 5 4",
         "6 2 7 5", "4 4 7 7", 606},
    };
    return styles;
}
