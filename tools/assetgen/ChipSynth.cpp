/*
 * Turns notes and drum hits into samples and mixes them into one looping track. Both note and drum
 * run sample by sample, shape a wave value with a falling or held envelope and pass the product to
 * add, which sums it into the track and wraps past the end. The state of the noise generator is
 * shared by the two and carries over between calls, so the same calls in another order give
 * different noise. A negative start adds nothing.
 */
#include "ChipSynth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double tau = 6.283185307179586;
constexpr double rate = ChipSynth::sampleRate;

// Rounds off the corner of a wave's jump, so high notes do not fold back as whistles.
double polyBlep(double t, double dt) {
    // t is the phase since the jump, from 0 to 1, and dt the phase one sample covers. Only within
    // one sample of the jump is there a correction: -1 right at it, nearing +1 just before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double frequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

} // namespace

void ChipSynth::note(const Instrument& in, double start, double length, double midi,
                     float velocity) {
    if (start < 0) return;
    auto s0 = size_t(start * rate);
    auto held = size_t(length * rate), total = held + size_t(in.release * rate);
    double phase = 0, level = 0;
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / rate;
        double pitch = midi;
        if (in.slide > 0 && t < 0.04) pitch -= in.slide * (1.0 - t / 0.04);
        if (in.vibrato > 0 && t > 0.15) pitch += in.vibrato * std::sin(tau * 5.5 * (t - 0.15));
        double dt = frequency(pitch) / rate;
        // Summed step by step rather than worked out from t, so slide and vibrato bend the pitch
        // without tearing the wave.
        phase += dt;
        phase -= std::floor(phase);
        double v = 0;
        switch (in.wave) {
        case Wave::PULSE:
            // The last term takes out the average of the pulse: at duty 0.25 that is -0.5, so the
            // levels 1 and -1 become 1.5 and -0.5.
            v = (phase < in.duty ? 1.0 : -1.0) + polyBlep(phase, dt) -
                polyBlep(std::fmod(phase + 1.0 - in.duty, 1.0), dt) - (2.0 * in.duty - 1.0);
            break;
        case Wave::TRIANGLE:
            v = 1.0 - 4.0 * std::abs(phase - 0.5);
            break;
        case Wave::SAW:
            v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
            break;
        case Wave::NOISE:
            noiseState = noiseState * 1664525u + 1013904223u;
            v = double(noiseState >> 8) / double(1 << 23) - 1.0;
            break;
        }
        // Attack, decay to the sustain level while held, then release from wherever it is.
        if (i < held) {
            if (t < in.attack)
                level = t / in.attack;
            else
                level = std::max(in.sustain, 1.0 - (1.0 - in.sustain) * (t - in.attack) /
                                                       std::max(in.decay, 1e-4));
        } else {
            // Dividing by the samples left makes a straight line to zero: with four left, the
            // level goes to 3/4, 1/2, 1/4 and 0 of where it stood.
            level -= level / std::max(1.0, in.release * rate - double(i - held));
        }
        add(s0 + i, float(v * level * in.gain * velocity));
    }
}

void ChipSynth::drum(Drum kind, double start, float velocity) {
    if (start < 0) return;
    auto s0 = size_t(start * rate);
    auto noise = [&]() {
        noiseState = noiseState * 1664525u + 1013904223u;
        return double(noiseState >> 8) / double(1 << 23) - 1.0;
    };
    // Each length lets the sound fade before the cut: the crash is down to exp(-4.2), about 1.5
    // percent, after 1.2 seconds.
    double length = kind == Drum::CRASH ? 1.2 : kind == Drum::OPEN_HAT ? 0.25 : 0.3;
    auto n = size_t(length * rate);
    double phase = 0, last = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate, v = 0;
        switch (kind) {
        case Drum::KICK: {
            double f = 45.0 + 120.0 * std::exp(-t * 30.0);
            phase += f / rate;
            v = std::sin(tau * phase) * std::exp(-t * 11.0) * 0.9;
            if (t < 0.004) v += noise() * 0.3;
            break;
        }
        case Drum::TOM: {
            double f = 110.0 + 90.0 * std::exp(-t * 20.0);
            phase += f / rate;
            v = std::sin(tau * phase) * std::exp(-t * 12.0) * 0.7;
            break;
        }
        case Drum::SNARE:
            phase += 190.0 / rate;
            v = noise() * std::exp(-t * 22.0) * 0.6 +
                std::sin(tau * phase) * std::exp(-t * 40.0) * 0.5;
            break;
        case Drum::HAT:
        case Drum::OPEN_HAT:
        case Drum::CRASH: {
            // Noise with its low half taken away: the difference of neighbouring values.
            double w = noise(), bright = w - last;
            last = w;
            double fall = kind == Drum::HAT ? 90.0 : kind == Drum::OPEN_HAT ? 14.0 : 3.5;
            v = bright * std::exp(-t * fall) * 0.35;
            break;
        }
        }
        add(s0 + i, float(v * velocity));
    }
}
