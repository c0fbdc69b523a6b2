/*
 * Turns a sound's file name into mono float samples, with no recorded audio behind them. The
 * extension is dropped, the rest is hashed, and parts found in the name choose a recipe while the
 * hash varies its pitch or noise. A recipe makes one zeroed buffer, adds layers to it with tone
 * and noise, and ends in normalise. Gains therefore matter only relative to each other within a
 * sound, and layers may overlap freely.
 */
#include "SoundSynth.h"

#include "Painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double tau = 6.283185307179586;
constexpr int rate = SoundSynth::sampleRate;

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// A linear congruential generator that relies on unsigned wrap-around. The low 8 bits are dropped,
// and the upper 24 divided by 2^23 span 0 to just under 2, so next() stays in -1 up to just under
// 1.
struct Noise {
    unsigned state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1 << 23) - 1.0f;
    }
};

std::vector<float> blank(double seconds) {
    return std::vector<float>(size_t(seconds * rate));
}

// Mixes one note into the buffer, gliding from f0 to f1. Wave 0 is a sine, 1 a square and anything
// else a sawtooth. Whatever runs past the end of the buffer is dropped.
void tone(std::vector<float>& out, double start, double length, double f0, double f1, float gain,
          int wave = 0, double decay = 6.0) {
    size_t s0 = size_t(start * rate), n = size_t(length * rate);
    double phase = 0;
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = double(i) / n, f = f0 + (f1 - f0) * t;
        // Phase is summed sample by sample because the frequency moves; multiplying the current
        // frequency by the elapsed time would bend the glide wrongly.
        phase += f / rate;
        double v = wave == 0   ? std::sin(tau * phase)
                   : wave == 1 ? (std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0)
                               : 2.0 * std::fmod(phase, 1.0) - 1.0;
        // Both parts follow the note's length, not seconds: the first fortieth fades in to avoid a
        // click, and a decay of 6 leaves about 0.25% at the end.
        double env = std::min(1.0, t * 40) * std::exp(-decay * t);
        out[s0 + i] += float(v * env * gain);
    }
}

void noise(std::vector<float>& out, double start, double length, float gain, double decay,
           unsigned seed, double smooth = 0.0) {
    Noise n{seed};
    size_t s0 = size_t(start * rate), count = size_t(length * rate);
    float last = 0;
    for (size_t i = 0; i < count && s0 + i < out.size(); ++i) {
        double t = double(i) / count;
        float v = n.next();
        // A one-pole low-pass filter. With smooth at 0 the noise stays bright; at 0.9 each sample
        // keeps nine tenths of the last, giving a duller, quieter rumble.
        last = float(last * smooth + v * (1 - smooth));
        out[s0 + i] += float(last * std::exp(-decay * t) * std::min(1.0, t * 200) * gain);
    }
}

// A voice line: one buzzing syllable per part of the line's name, at the speaker's pitch.
void babble(std::vector<float>& out, const std::string& speaker, const std::string& line,
            double pitchScale) {
    unsigned h = Painter::hashOf(speaker);
    // The same speaker gets the same pitch on every line, 110 to 249 Hz before scaling.
    double pitch = (110 + h % 140) * pitchScale;
    int syllables = 1;
    for (char c : line)
        if (std::isupper(static_cast<unsigned char>(c)) ||
            std::isdigit(static_cast<unsigned char>(c)))
            ++syllables;
    // Long names gain syllables too: "dubstepSunglasses" has one capital, so 2, plus 17 / 6 = 2
    // more, makes 4.
    syllables = std::clamp(syllables + int(line.size() / 6), 2, 7);
    unsigned lh = Painter::hashOf(line);
    double t = 0.05;
    int wave = has(speaker, "hugbot") ? 1 : 2;
    for (int s = 0; s < syllables; ++s) {
        double len = 0.09 + ((lh >> s) % 5) * 0.02;
        double f = pitch * (1.0 + (((lh >> (s * 3)) % 7) - 3) * 0.06);
        tone(out, t, len, f, f * 0.92, 0.35f, wave, 3.0);
        tone(out, t, len, f * 2.7, f * 2.5, 0.12f, 0, 4.0); // a formant on top
        t += len + 0.03;
    }
}

// Scales the loudest sample to `peak`, up or down. A silent buffer is left alone, since dividing
// by its zero peak would fill it with NaNs.
void normalise(std::vector<float>& v, float peak = 0.8f) {
    float m = 0;
    for (float s : v)
        m = std::max(m, std::abs(s));
    if (m > 0)
        for (float& s : v)
            s = s / m * peak;
}

} // namespace

// The first matching branch wins and a match may lie anywhere in the name, so the order of the
// tests is part of the recipe. A name that matches none becomes a menu blip.
std::vector<float> SoundSynth::effect(const std::string& file) {
    std::string name = file.substr(0, file.rfind('.'));
    unsigned h = Painter::hashOf(name);
    std::vector<float> out;
    if (has(name, "explode") || has(name, "bossSting")) {
        out = blank(0.9);
        noise(out, 0, 0.9, 1.0f, 5.0, h, 0.85);
        tone(out, 0, 0.5, 90, 40, 0.7f, 0, 5.0);
        if (has(name, "bossSting")) tone(out, 0, 0.9, 110, 104, 0.5f, 2, 2.0);
    } else if (has(name, "gun_")) {
        bool laser = has(name, "laser") || has(name, "psychic");
        out = blank(laser ? 0.35 : 0.25);
        if (laser) {
            tone(out, 0, 0.3, 1400, 300, 0.6f, 1, 4.0);
        } else {
            double len = has(name, "Shotgun") ? 0.25 : has(name, "sniper") ? 0.22 : 0.12;
            noise(out, 0, len, 1.0f, 12.0, h, 0.3);
            tone(out, 0, 0.08, 160, 60, 0.6f, 0, 8.0);
            if (has(name, "cane")) tone(out, 0.02, 0.2, 1318, 1318, 0.4f, 0, 6.0);
        }
    } else if (has(name, "cat_die")) {
        out = blank(0.5);
        // One of three voices: 650, 740 or 830 Hz.
        double base = 650 + (h % 3) * 90;
        tone(out, 0, 0.45, base, base * 0.45, 0.6f, 2, 3.0);
        tone(out, 0, 0.45, base * 2, base * 0.9, 0.2f, 0, 4.0);
    } else if (has(name, "cleaver_throw")) {
        out = blank(0.3);
        noise(out, 0, 0.3, 0.7f, 2.0, h, 0.9);
    } else if (has(name, "cleaver_hit")) {
        out = blank(0.3);
        // The upper two are not whole multiples of the lowest, which makes the ring metallic.
        for (double f : {820.0, 1230.0, 1990.0})
            tone(out, 0, 0.3, f, f, 0.3f, 0, 9.0);
    } else if (has(name, "bark")) {
        out = blank(0.35);
        tone(out, 0, 0.12, 420, 300, 0.6f, 1, 5.0);
        tone(out, 0.16, 0.12, 440, 310, 0.6f, 1, 5.0);
    } else if (has(name, "pant")) {
        out = blank(0.5);
        for (int k = 0; k < 3; ++k)
            noise(out, k * 0.16, 0.1, 0.5f, 6.0, h + k, 0.7);
    } else if (has(name, "dubstep")) {
        out = blank(1.4);
        for (int k = 0; k < 6; ++k)
            tone(out, k * 0.22, 0.22, 55, 70, 0.6f, 2, 1.0);
        if (has(name, "announcer")) babble(out, "announcer", "dubstepSunglasses", 1.0);
    } else if (has(name, "iLikeTrains") && !has(name, "announcer")) {
        // Announcer lines with this name must fall through to the spoken branch below.
        out = blank(1.5);
        for (int k = 0; k < 6; ++k)
            noise(out, k * 0.22, 0.15, 0.6f, 5.0, h + k, 0.8);
        tone(out, 0.0, 0.6, 784, 784, 0.4f, 0, 1.0);
        tone(out, 0.0, 0.6, 988, 988, 0.3f, 0, 1.0);
    } else if (has(name, "announcer_")) {
        out = blank(1.0);
        babble(out, "announcer", name.substr(10), 0.8);
    } else if (has(name, "dialogue_")) {
        // dialogue_<speaker>_<category>_<line> or dialogue_<boss>_<line>.
        std::string rest = name.substr(9);
        std::string speaker = rest.substr(0, rest.find('_'));
        // Here the first part is only "enemy", so the speaker is taken from after the 11-letter
        // prefix; otherwise all such heads would share one voice.
        if (has(rest, "enemy_head_")) {
            std::string tail = rest.substr(11);
            speaker = tail.substr(0, tail.find('_'));
        }
        std::string line = rest.substr(rest.rfind('_') + 1);
        out = blank(1.0);
        double pitchScale = has(speaker, "boss")         ? 0.5
                            : has(speaker, "mrsJohnson") ? 1.6
                            : has(speaker, "desmond")    ? 0.6
                                                         : 1.0;
        babble(out, speaker, line, pitchScale);
    } else {
        // Menu sounds: a short rising or falling blip pair.
        out = blank(0.3);
        bool down = has(name, "back") || has(name, "erase");
        double f = 520 + h % 400;
        tone(out, 0, 0.12, f, f, 0.5f, 1, 5.0);
        tone(out, 0.1, 0.15, down ? f * 0.75 : f * 1.5, down ? f * 0.75 : f * 1.5, 0.5f, 1, 5.0);
    }
    normalise(out);
    return out;
}

std::vector<float> SoundSynth::music(const std::string& file) {
    std::string name = file.substr(0, file.rfind('.'));
    unsigned h = Painter::hashOf(name);
    bool boss = has(name, "boss");
    // Bosses run at a fixed 150 beats a minute, others at 100 to 139.
    double bpm = boss ? 150 : 100 + h % 40;
    double beat = 60.0 / bpm;
    int beats = 16;
    // The loop is exactly four bars long, so it repeats without a seam.
    std::vector<float> out(size_t(beats * beat * rate));
    // Raises 55 Hz by 0 to 6 semitones, up to about 78 Hz.
    double root = 55.0 * std::pow(2.0, (h % 7) / 12.0);
    static const int minor[] = {0, 3, 7, 10}, major[] = {0, 4, 7, 11};
    const int* chord = (boss || h % 2) ? minor : major;
    static const int progression[] = {0, 5, 3, 7};
    for (int bar = 0; bar < 4; ++bar) {
        // The hash picks where in the progression the loop starts; all four steps are still played
        // once.
        double r = root * std::pow(2.0, progression[(bar + h) % 4] / 12.0);
        for (int b = 0; b < 4; ++b) {
            double t = (bar * 4 + b) * beat;
            tone(out, t, beat * 0.9, r, r, 0.45f, 2, 3.0);
            // Even beats get a loud, muffled thump and odd beats a softer, bright hiss.
            noise(out, t, 0.05, b % 2 ? 0.25f : 0.45f, 30.0, h + bar * 4 + b, b % 2 ? 0.0 : 0.9);
            int note = chord[(b + bar) % 4];
            // The off-beat note ends 0.95 beats after its beat begins, so even the last one fits
            // inside the loop.
            tone(out, t + beat / 2, beat * 0.45, r * 4 * std::pow(2.0, note / 12.0),
                 r * 4 * std::pow(2.0, note / 12.0), 0.18f, 1, 4.0);
        }
        // Only the first three chord notes are held, for 3.8 of the bar's 4 beats, so chords do
        // not overlap.
        for (int k = 0; k < 3; ++k) {
            double f = r * 2 * std::pow(2.0, chord[k] / 12.0);
            tone(out, bar * 4 * beat, beat * 3.8, f, f, 0.08f, 0, 0.5);
        }
    }
    normalise(out, 0.7f);
    return out;
}
