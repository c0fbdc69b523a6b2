#pragma once

#include <cstddef>
#include <vector>

// The voices of an old game console's sound chip: pulse waves of a few widths, a triangle, a
// sawtooth, and a noise register, with plain envelopes. Notes are mixed into a track that wraps
// round, so what rings past the end of a loop sounds again at its start.
class ChipSynth {
public:
    static constexpr int sampleRate = 22050;

    enum class Wave { PULSE, TRIANGLE, SAW, NOISE };

    struct Instrument {
        Wave wave = Wave::PULSE;
        double duty = 0.5;     // pulse width, 0..1
        double attack = 0.005; // seconds
        double decay = 0.1;    // seconds to fall to the sustain level
        double sustain = 0.7;  // 0..1
        double release = 0.05; // seconds after the note ends
        double vibrato = 0.0;  // depth in semitones, after a short delay
        double slide = 0.0;    // semitones bent into the note from below over its first 40 ms
        float gain = 0.3f;
    };

    enum class Drum { KICK, SNARE, HAT, OPEN_HAT, TOM, CRASH };

    explicit ChipSynth(size_t length) : track(length) {}

    // Adds a note of `midi` pitch starting at `start` seconds, held for `length` seconds.
    void note(const Instrument& instrument, double start, double length, double midi,
              float velocity);
    void drum(Drum kind, double start, float velocity);

    std::vector<float>& samples() { return track; }

private:
    void add(size_t at, float value) { track[at % track.size()] += value; }
    std::vector<float> track;
    unsigned noiseState = 1;
};
