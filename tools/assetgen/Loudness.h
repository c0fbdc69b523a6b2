#pragma once

#include <vector>

// Loudness of a mono sound as broadcasters measure it (K-weighted, gated, in LUFS; true peak by
// 4x oversampling, in dBTP), and the levelling that brings a sound to a target loudness without
// letting a peak pass a ceiling. The pack is levelled with it; the pack's tests measure with it.
class Loudness {
public:
    struct Figures {
        double integrated = -70.0;   // gated programme loudness, LUFS
        double momentaryMax = -70.0; // loudest 400 ms window, LUFS
        double truePeak = -120.0;    // dBTP
    };

    // A sound shorter than one 400 ms window is measured as one window of its own length, so
    // a short cry still has a loudness.
    static Figures measure(const std::vector<float>& samples, int sampleRate);

    // Whether the level is set by the whole sound (music, speech) or by its loudest moment
    // (short effects, whose silence after the hit would otherwise count).
    enum class Basis { INTEGRATED, MOMENTARY_MAX };

    // Scales `samples` to `target` LUFS on `basis`, holding true peaks at or below `ceiling`
    // dBTP with a smooth look-ahead limiter; returns the figures of the result.
    static Figures level(std::vector<float>& samples, int sampleRate, double target, Basis basis,
                         double ceiling);

    // The highest value between and at the samples, seen at 4x the sample rate; one per sample.
    static std::vector<float> peakEnvelope(const std::vector<float>& samples);
};
