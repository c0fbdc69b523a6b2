/*
 * Builds a sound effect as a buffer of float samples from nothing but its file name. The kind that
 * SoundPack gives the file picks one of four recipe functions, and the recipe then looks for parts
 * of the name, the first match winning, so the order of the tests matters. A recipe makes a Sound
 * of a fixed length, adds tones and noises that sum in one buffer, and takes the result with
 * done(), which has to come last. The noises of a Sound draw on one generator, so adding or
 * reordering them changes the grain of those that follow. Sums may pass 1.0, as the levelling
 * comes later.
 */
#include "SoundSynth.h"

#include "Painter.h"
#include "SoundPack.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double tau = 6.283185307179586;
constexpr int rate = SoundSynth::sampleRate;

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// A linear congruential generator that relies on unsigned wrap-around, so one seed gives one
// sequence on every run. Dropping the low 8 bits leaves 24, which a float holds exactly; dividing
// by 2^23 and taking away 1 maps them to -1 up to just under 1.
struct Noise {
    unsigned state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1 << 23) - 1.0f;
    }
};

// A state-variable filter (the trapezoidal form, stable at any cutoff): low, band and high pass
// of one input at a cutoff and resonance.
struct Filter {
    // The filter's memory from one sample to the next, so a layer needs a Filter of its own, fed
    // in order.
    double s1 = 0, s2 = 0;
    double run(double in, double cutoff, double q, int kind) {
        // The cutoff is held to 0.45 of the sample rate, 9922.5 Hz here, because the tangent runs
        // off to infinity at half the rate. Callers may therefore ask for more, but q must not be
        // zero.
        double g = std::tan(3.141592653589793 * std::min(cutoff, rate * 0.45) / rate), k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = in - s2, v1 = a1 * s1 + a2 * v3, v2 = s2 + a2 * s1 + a3 * v3;
        s1 = 2 * v1 - s1;
        s2 = 2 * v2 - s2;
        // The numbers follow the order of Pass: 0 low, 1 band, 2 high. The band output peaks at a
        // gain of about q, so a narrow band with a high q also comes out louder at its centre.
        return kind == 0 ? v2 : kind == 1 ? v1 : in - k * v1 - v2;
    }
};

enum Pass { LOW, BAND, HIGH };

class Sound {
public:
    // The length is fixed here, in silence; whatever a layer would write past the end is dropped,
    // not appended.
    explicit Sound(double seconds) : out(size_t(seconds * rate)) {}

    // A tone sliding from f0 to f1 (exponentially), with an attack and an exponential fall.
    // Waves: 0 sine, 1 square, 2 saw, 3 triangle.
    void tone(double start, double length, double f0, double f1, float gain, int wave, double fall,
              double wobble = 0.0, double wobbleRate = 0.0) {
        auto s0 = size_t(start * rate), n = size_t(length * rate);
        double phase = 0;
        for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
            double t = double(i) / double(n), sec = double(i) / rate;
            // The slide is even in pitch, not in hertz: from 2400 to 260 the halfway point is
            // about 790 Hz, not 1330. Both ends must be above zero for the ratio to work. The
            // wobble is a fraction of the pitch, so 0.25 swings it a quarter up and down.
            double f =
                f0 * std::pow(f1 / f0, t) * (1.0 + wobble * std::sin(tau * wobbleRate * sec));
            // Phase is summed in cycles sample by sample; working it out from the current
            // frequency and the time would make the wave jump as the pitch slides.
            phase += f / rate;
            double p = phase - std::floor(phase);
            double v = wave == 0   ? std::sin(tau * p)
                       : wave == 1 ? (p < 0.5 ? 1.0 : -1.0)
                       : wave == 2 ? 2.0 * p - 1.0
                                   : 1.0 - 4.0 * std::abs(p - 0.5);
            out[s0 + i] += float(v * envelope(sec, t, fall) * gain);
        }
    }

    // Noise through a filter whose cutoff slides from c0 to c1.
    void noise(double start, double length, float gain, double fall, Pass pass, double c0,
               double c1, double q = 0.7, double swell = 0.0) {
        auto s0 = size_t(start * rate), n = size_t(length * rate);
        Filter filter;
        for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
            double t = double(i) / double(n), sec = double(i) / rate;
            double cutoff = c0 * std::pow(c1 / c0, t);
            double v = filter.run(random.next(), cutoff, q, pass);
            // A swell replaces the attack and fall, and `fall` is then ignored. The sine starts
            // and ends at zero, and a swell below 1 brings its top forward: 0.7 puts it at about
            // 0.37 of the length.
            double env = swell > 0 ? std::sin(3.141592653589793 * std::pow(t, swell))
                                   : envelope(sec, t, fall);
            out[s0 + i] += float(v * env * gain);
        }
    }

    // Bright specks, as of debris and embers.
    void crackle(double start, double length, float gain, int count) {
        for (int k = 0; k < count; ++k) {
            // The product of two random numbers between 0 and 1 averages a quarter, so the specks
            // crowd towards the start and thin out.
            double at = start + length * double(random.next() * 0.5f + 0.5f) *
                                    double(random.next() * 0.5f + 0.5f);
            auto s = size_t(at * rate);
            // Forty samples are under 2 ms, by which time the speck has fallen to below one
            // hundredth.
            for (size_t i = 0; i < 40 && s + i < out.size(); ++i)
                out[s + i] += float(random.next() * gain * std::exp(-double(i) / 8.0));
        }
    }

    // A wobbling bass: a saw through a low pass that opens and shuts `wubs` times a second.
    void wobble(double start, double length, double f, double wubs, float gain) {
        auto s0 = size_t(start * rate), n = size_t(length * rate);
        Filter filter;
        double phase = 0;
        for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
            double sec = double(i) / rate;
            phase += f / rate;
            double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
            // The cutoff swings between 150 and 1950 Hz and starts shut; at 4 wubs a second it is
            // first fully open after 0.125 s.
            double cutoff = 150.0 + 1800.0 * (0.5 - 0.5 * std::cos(tau * wubs * sec));
            out[s0 + i] += float(filter.run(saw, cutoff, 3.0, LOW) * gain *
                                 std::min(1.0, (length - sec) * 20.0));
        }
    }

    // A few milliseconds of quiet go first: the encoder mangles a hit on its very first sample.
    std::vector<float> done() {
        // At 22050 Hz this is 110 samples, 5 ms. It lengthens the buffer itself, so done() is
        // meant to be called once per Sound.
        out.insert(out.begin(), size_t(rate / 200), 0.0f);
        size_t fade = std::min(out.size(), size_t(rate / 200));
        // The last sample is multiplied by zero and the ones before it by a little more, so a
        // layer still sounding at the end stops without a click.
        for (size_t i = 0; i < fade; ++i)
            out[out.size() - 1 - i] *= float(i) / float(fade);
        return out;
    }

    // Recipes that do not set the state share this seed and so the same noise; others put the hash
    // of the name here before their first noise.
    Noise random{1};

private:
    // The attack takes 2 ms whatever the length, while the fall is measured over the whole layer:
    // a fall of 3 ends at about 5% and a fall of 6 at about 0.25%, for a short or a long layer
    // alike.
    static double envelope(double sec, double t, double fall) {
        return std::min(1.0, sec * 500.0) * std::exp(-fall * t);
    }
    std::vector<float> out;
};

// The special guns come first and leave the seed alone; `h` matters just for the rifles and
// pistols at the end. The match is case-sensitive, hence "Shotgun" with its capital.
std::vector<float> gun(const std::string& name, unsigned h) {
    if (has(name, "laser")) {
        Sound s(0.32);
        s.tone(0, 0.3, 2400, 260, 0.5f, 1, 3.0, 0.03, 60);
        s.tone(0, 0.3, 1200, 130, 0.3f, 2, 4.0);
        return s.done();
    }
    if (has(name, "psychic")) {
        Sound s(0.45);
        s.tone(0, 0.42, 900, 220, 0.5f, 0, 2.5, 0.25, 38);
        s.tone(0, 0.42, 1800, 440, 0.2f, 3, 3.0, 0.25, 38);
        s.noise(0, 0.4, 0.15f, 3.0, BAND, 3000, 600, 4.0);
        return s.done();
    }
    if (has(name, "christmasCane")) {
        // A festive pop: a soft thump with sleigh bells over it.
        Sound s(0.4);
        s.tone(0, 0.12, 320, 110, 0.5f, 0, 6.0);
        s.noise(0, 0.08, 0.3f, 8.0, BAND, 900, 500, 1.5);
        for (double f : {1318.5, 1760.0, 2637.0})
            s.tone(0.02, 0.36, f, f, 0.16f, 0, 5.0);
        return s.done();
    }
    if (has(name, "Shotgun")) {
        // The pump's two clacks end at 0.43 s, which is why this one needs the longer buffer; the
        // other shotgun gets a second body of noise instead.
        bool pump = has(name, "combat");
        Sound s(pump ? 0.5 : 0.45);
        s.noise(0, 0.02, 0.9f, 1.0, HIGH, 3000, 3000);
        s.noise(0, 0.4, 1.0f, 6.0, LOW, 2500, 300, 0.8);
        s.tone(0, 0.3, 130, 40, 0.9f, 0, 5.0);
        if (pump) {
            // The pump racked back and forward.
            s.noise(0.30, 0.03, 0.35f, 6.0, BAND, 3500, 3500, 3.0);
            s.noise(0.40, 0.03, 0.4f, 6.0, BAND, 2800, 2800, 3.0);
        } else {
            s.noise(0.015, 0.3, 0.5f, 7.0, LOW, 1800, 250, 0.8);
        }
        return s.done();
    }
    if (has(name, "sniper")) {
        Sound s(0.9);
        s.noise(0, 0.03, 1.0f, 2.0, HIGH, 4000, 4000);
        s.tone(0, 0.35, 110, 32, 0.9f, 0, 4.0);
        s.noise(0, 0.8, 0.45f, 5.0, LOW, 1500, 200, 0.7);
        s.noise(0.25, 0.5, 0.15f, 5.0, LOW, 900, 200, 0.7); // the report coming back
        return s.done();
    }
    // Rifles and pistols: a crack over a short thump; the bigger the gun, the lower and longer.
    bool pistol = has(name, "pistol"), uzi = has(name, "uzi"), soldier = has(name, "soldier");
    // A name holding several of these words takes the first in this order. The spare 0.05 s leaves
    // room after the body: a pistol's 0.18 s sits in 0.23 s.
    double length = pistol ? 0.18 : uzi ? 0.1 : soldier ? 0.24 : 0.16;
    Sound s(length + 0.05);
    // Set before the first noise, so guns that share these numbers still differ in grain.
    s.random.state = h;
    s.noise(0, 0.015, 1.0f, 1.0, HIGH, pistol ? 5000 : 3500, 3000);
    s.noise(0, length, 0.8f, pistol ? 9.0 : 7.0, BAND, pistol ? 2600 : 1700, 500, 1.2);
    s.tone(0, length * 0.6,
           pistol ? 260
           : uzi  ? 330
                  : 180,
           pistol ? 95
           : uzi  ? 150
                  : 60,
           0.7f, 0, 6.0);
    if (has(name, "m4")) s.tone(0, 0.12, 2350, 2300, 0.06f, 0, 8.0); // the action's ring
    return s.done();
}

// Rumbling noise over a low thump, with debris; a rocket's and a grenade's crack first.
std::vector<float> explosion(const std::string& name, unsigned h) {
    // The three special names are handled before the common blast because SoundPack files them
    // under explosions, though none of them uses its layers.
    if (has(name, "dubstep")) {
        Sound s(1.6);
        s.wobble(0, 1.55, 55, 4.0, 0.8f);
        s.tone(0, 0.25, 110, 40, 0.5f, 0, 5.0);
        return s.done();
    }
    if (has(name, "iLikeTrains")) {
        // The train: chugs getting closer, and two blasts of the whistle.
        Sound s(1.8);
        // Seven chugs 0.2 s apart, growing from a gain of 0.3 to 0.78; the growth is what brings
        // the train nearer.
        for (int k = 0; k < 7; ++k)
            s.noise(k * 0.2, 0.16, 0.3f + 0.08f * float(k), 5.0, BAND, 900, 500, 1.2);
        for (double at : {0.1, 0.9})
            for (double f : {784.0, 988.0, 1175.0})
                s.tone(at, 0.6, f, f, 0.12f, 3, 0.8, 0.004, 6);
        return s.done();
    }
    if (has(name, "bossSting")) {
        Sound s(1.8);
        s.tone(0, 0.6, 90, 35, 0.8f, 0, 4.0);
        // An A minor chord in saws, sagging 3% in pitch as it fades.
        for (double f : {110.0, 130.8, 164.8})
            s.tone(0, 1.7, f, f * 0.97, 0.16f, 2, 2.0);
        s.noise(0, 1.7, 0.35f, 3.0, HIGH, 3000, 2000);
        return s.done();
    }
    // A grenade is both big and sharp, a rocket just sharp. Big means 1.3 s instead of 0.95, a
    // lower thump and 28 specks instead of 18.
    bool big = has(name, "explode1") || has(name, "grenade");
    bool sharp = has(name, "rocket") || has(name, "grenade");
    double length = big ? 1.3 : 0.95;
    Sound s(length);
    s.random.state = h;
    if (sharp) s.noise(0, 0.03, 0.9f, 1.0, HIGH, 3500, 3500);
    s.tone(0, 0.55, big ? 85 : 100, 28, 1.0f, 0, 4.0);
    s.noise(0, length, 0.9f, 4.0, LOW, 2200, 120, 0.9);
    s.noise(0.05, length * 0.8, 0.35f, 3.0, LOW, 500, 90, 1.5);
    s.crackle(0.05, length * 0.7, 0.5f, big ? 28 : 18);
    return s.done();
}

std::vector<float> creature(const std::string& name, unsigned h) {
    if (has(name, "cat_die")) {
        // A meow falling away, each cat its own.
        int which = name.back() - '0';
        // The name has to end in a digit once its extension is gone. A 2 gives a base of 840 Hz
        // falling to about 353 over 0.51 s, so higher numbers sound higher and longer.
        double base = 620 + 110 * which, length = 0.35 + 0.08 * which;
        Sound s(length + 0.05);
        s.tone(0, length, base, base * 0.42, 0.45f, 2, 2.0, 0.03, 7);
        s.tone(0, length, base * 2, base * 0.84, 0.2f, 0, 2.5, 0.03, 7);
        s.noise(0, length, 0.08f, 3.0, BAND, 2500, 1200, 2.0);
        return s.done();
    }
    if (has(name, "cleaver_hit")) {
        Sound s(0.45);
        s.noise(0, 0.02, 0.7f, 1.0, HIGH, 4000, 4000);
        // These pitches are not whole multiples of one another, which makes the ring metallic
        // rather than a musical note.
        for (double f : {820.0, 1233.0, 1987.0, 2710.0})
            s.tone(0, 0.42, f, f * 0.995, 0.22f, 0, 7.0);
        return s.done();
    }
    if (has(name, "cleaver_throw")) {
        int which = name.back() - '0';
        Sound s(0.25 + 0.05 * which);
        // A swell instead of a hit, as the blade passes: number 1 sweeps its band from 900 to 2400
        // Hz, number 2 from 1200.
        s.noise(0, 0.22 + 0.05 * which, 0.8f, 0, BAND, 600 + 300 * which, 2400, 2.0, 0.8);
        return s.done();
    }
    if (has(name, "bark")) {
        Sound s(0.4);
        for (double at : {0.0, 0.18}) {
            s.tone(at, 0.13, 480, 290, 0.5f, 2, 4.0);
            s.noise(at, 0.1, 0.3f, 6.0, BAND, 1200, 700, 1.5);
        }
        return s.done();
    }
    // A dog's panting: breaths in and out.
    Sound s(0.7);
    s.random.state = h;
    // Breaths start 0.17 s apart and last 0.12, leaving 50 ms gaps. Even ones rise from 1100 to
    // 1300 Hz and odd ones sink from 1500.
    for (int k = 0; k < 4; ++k)
        s.noise(k * 0.17, 0.12, 0.6f, 0, BAND, k % 2 ? 1500 : 1100, 1300, 2.0, 0.7);
    return s.done();
}

// Short, soft blips: a click for the common button (the erase-confirm sound, which every menu
// button plays), falling for back and erase, a little chord
// for a choice, a sweep for a screen opening.
std::vector<float> menu(const std::string& name, unsigned h) {
    if (has(name, "careertransition") || has(name, "Open") || has(name, "open") ||
        has(name, "entry")) {
        Sound s(0.45);
        s.noise(0, 0.4, 0.35f, 0, BAND, 500, 3000, 1.5, 0.6);
        // The hash moves both ends of the slide up by the same 0 to 199 Hz, so screens differ
        // slightly.
        s.tone(0.12, 0.3, 880 + h % 200, 1320 + h % 200, 0.15f, 3, 4.0);
        return s.done();
    }
    if (has(name, "buy")) {
        Sound s(0.3);
        s.tone(0, 0.08, 988, 988, 0.3f, 1, 3.0);
        s.tone(0.07, 0.22, 1319, 1319, 0.3f, 1, 4.0);
        return s.done();
    }
    if (has(name, "modeselect")) {
        bool survival = has(name, "survival");
        Sound s(0.35);
        // Root, third and fifth over 440 Hz: survival gets the minor third (about 523 Hz), other
        // modes the major one (about 554).
        for (double ratio : {1.0, survival ? 1.189 : 1.26, 1.498})
            s.tone(0, 0.32, 440 * ratio, 440 * ratio, 0.2f, 3, 4.0);
        return s.done();
    }
    // "eraseConfirm" also holds "erase", so it is kept out here to reach the common click at the
    // end.
    if (has(name, "back") || (has(name, "erase") && !has(name, "eraseConfirm"))) {
        bool wipe = has(name, "gamestate");
        Sound s(wipe ? 0.5 : 0.18);
        // Erasing a game state is one long slide down; the rest are two steps, 660 then 495 Hz,
        // the second starting as the first stops.
        s.tone(0, wipe ? 0.45 : 0.07, 660, wipe ? 160 : 660, 0.35f, 3, 3.0);
        if (!wipe) s.tone(0.07, 0.1, 495, 495, 0.35f, 3, 5.0);
        return s.done();
    }
    Sound s(0.1);
    s.tone(0, 0.09, 1046, 1046, 0.4f, 3, 6.0);
    s.noise(0, 0.01, 0.1f, 1.0, HIGH, 5000, 5000);
    return s.done();
}

} // namespace

// The extension goes before the recipes see the name, since some read its last character as a
// number.
std::vector<float> SoundSynth::effect(const std::string& file) {
    std::string name = file.substr(0, file.rfind('.'));
    unsigned h = Painter::hashOf(name);
    switch (SoundPack::kindOf(file)) {
    case SoundPack::Kind::EXPLOSION:
        return explosion(name, h);
    case SoundPack::Kind::WEAPON:
        return gun(name, h);
    case SoundPack::Kind::CREATURE:
        return creature(name, h);
    // Takes the menu kind and whatever else has no recipe here, so a name that matches nothing
    // still gives a click.
    default:
        return menu(name, h);
    }
}
