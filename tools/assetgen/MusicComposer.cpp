/*
 * Turns a MusicStyle into the samples of one looping piece. compose() lays out the sections with
 * formOf(), takes the loop length from lengthOf() and hands both to a Composition, which writes
 * drums, bass and harmony bar by bar and then the lead section by section into one ChipSynth. Tune
 * and chords stay scale steps above the style's tonic until pitchOf() makes MIDI notes of them,
 * and positions stay bars and sixteenths until timeOf() makes seconds. The random choices come
 * from a generator seeded by style and part, so a style gives the same piece each time.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Drum = ChipSynth::Drum;
using Groove = MusicStyle::Groove;

// formOf() stops adding parts once the piece lasts at least this long, so pieces tend to run
// somewhat over it.
constexpr double shortestLoop = 62.0; // seconds

// A linear congruential generator, written out so that a seed gives the same tune with any
// standard library. The unsigned arithmetic wraps by definition, and next() returns the upper bits
// because the low ones repeat in short cycles.
struct Random {
    unsigned state;
    unsigned next() {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    }
    // n must be above zero, as it is the divisor; the result lies in 0 to n - 1.
    int below(int n) { return int(next() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

// Semitones of the seven scale steps, one row per Mode in the order of the enum, whose value is
// the index. The rows are static, so the reference Composition keeps stays valid.
const std::vector<int>& scaleOf(MusicStyle::Mode mode) {
    static const std::vector<int> scales[] = {{0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10},
                                              {0, 2, 3, 5, 7, 9, 10}, {0, 2, 4, 5, 7, 9, 10},
                                              {0, 1, 3, 5, 7, 8, 10}, {0, 2, 3, 5, 7, 8, 11},
                                              {0, 2, 4, 6, 7, 9, 11}};
    return scales[int(mode)];
}

// A tune note: when, how long (both in sixteenths of its bar) and which scale step.
struct Step {
    int bar, onset, length, index;
};

// One-bar rhythms, as (onset, length) in sixteenths: long notes, a singing line, quick runs.
using Cell = std::vector<std::pair<int, int>>;
// Tunes pick cells by random index, so adding, removing or moving a cell changes existing pieces.
// The closing bar of a tune draws from the first two cells of level 0, which both start on the
// beat and fill the bar.
const std::vector<Cell>& cellsFor(int busyness) {
    static const std::vector<Cell> cells[3] = {
        {{{0, 8}, {8, 8}},
         {{0, 12}, {12, 4}},
         {{0, 6}, {6, 2}, {8, 8}},
         {{0, 4}, {4, 12}},
         {{2, 6}, {8, 8}}},
        {{{0, 4}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
         {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
         {{0, 6}, {6, 2}, {8, 6}, {14, 2}},
         {{0, 3}, {3, 3}, {6, 2}, {8, 8}},
         {{2, 2}, {4, 2}, {6, 6}, {12, 4}},
         {{0, 4}, {6, 2}, {8, 2}, {10, 6}}},
        {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
         {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}, {8, 4}, {12, 4}},
         {{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
         {{0, 2}, {2, 1}, {3, 1}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
         {{0, 4}, {4, 2}, {6, 2}, {8, 1}, {9, 1}, {10, 2}, {12, 2}, {14, 2}}}};
    // melody() asks for one level more in part B, so a style of busyness 2 asks for 3 and gets 2.
    return cells[std::clamp(busyness, 0, 2)];
}

// Turns degrees counted from 1 into steps counted from 0: "1 5 6 4" becomes 0, 4, 5, 3. Reading
// stops at the first thing that is not a number.
std::vector<int> chordsOf(const char* text) {
    std::vector<int> out;
    std::istringstream in(text);
    for (int d; in >> d;)
        out.push_back(d - 1);
    return out;
}

// A part of the piece: its letter, how often it has come before, its chords (one a bar).
struct Section {
    char part;
    int variation;
    std::vector<int> chords;
};

class Composition {
public:
    // The style is kept by reference and must outlive this object. beatSeconds is the length of a
    // quarter note after the loop was rounded, so it can differ slightly from what bpm gives.
    Composition(const MusicStyle& s, size_t length, double beatSeconds)
        : style(s), scale(scaleOf(s.mode)), chip(length), beat(beatSeconds) {}

    void play(const std::vector<Section>& sections) {
        // bar counts through the whole piece and sets the time; b restarts in each section and
        // picks the chord and the notes of the tune.
        int bar = 0;
        for (const Section& section : sections) {
            std::vector<Step> tune;
            if (section.part != 'I' && section.part != 'O') tune = melody(section);
            for (size_t b = 0; b < section.chords.size(); ++b, ++bar) {
                bool last = b + 1 == section.chords.size();
                drums(section, int(b), last, bar);
                bass(section, section.chords[b], bar);
                harmony(section, section.chords[b], int(b), bar, tune);
            }
            // bar has already moved past the section here, so the section's length is taken off to
            // find where the tune begins.
            lead(section, tune, bar - int(section.chords.size()));
        }
    }

    std::vector<float>& samples() { return chip.samples(); }

private:
    double timeOf(int bar, double sixteenth) const {
        // Only 2, 6, 10 and 14 are moved. Playing 2 at 2.66 of the beat's four sixteenths puts it
        // about two thirds of the way through, as in a triplet.
        double t = sixteenth;
        // Swung quavers: the off-beat one comes late.
        if (style.groove == Groove::SHUFFLE && std::fmod(sixteenth, 4.0) == 2.0) t += 0.66;
        return (bar * 16 + t) * beat / 4.0;
    }
    // Seven steps make an octave, and floor() keeps this true below the tonic. In a major key step
    // 9 is octave 1 and scale[2], so tonic + 16; step -1 is octave -1 and scale[6], so tonic - 1.
    int pitchOf(int index) const {
        int octave = int(std::floor(index / 7.0));
        return style.tonic + 12 * octave + scale[size_t(index - 7 * octave)];
    }
    // The bass's note for a chord: its root, low in the bass's octave.
    int rootOf(int chord) const {
        // In a major key chord 4 stays at tonic + 7, while chord 5 at tonic + 9 drops to tonic -
        // 3.
        int p = pitchOf(chord);
        return p > style.tonic + 7 ? p - 12 : p;
    }
    bool inChord(int index, int chord) const {
        // The second + 7 and % 7 bring a negative remainder back into 0 to 6, so the test works in
        // any octave. The chord is root, third and fifth: 0, 2 and 4 steps up.
        int d = ((index - chord) % 7 + 7) % 7;
        return d == 0 || d == 2 || d == 4;
    }
    int nearestChordTone(int index, int chord) const {
        // Chord tones are two or three steps apart, so one is found within a step. Upwards is
        // tried first: over chord 0, step 15 goes to 16 although 14 is as near.
        for (int d = 0; d < 4; ++d) {
            if (inChord(index + d, chord)) return index + d;
            if (inChord(index - d, chord)) return index - d;
        }
        return index;
    }

    // The tune of a part: a two-bar motif, an answer, the motif again on the new chords, and a
    // close. The same part always gets the same tune, so it is recognised when it comes back.
    std::vector<Step> melody(const Section& s) const {
        // The variation is left out of the seed, which is why a returning part repeats its tune.
        // An extra draw anywhere below shifts the ones after it and changes the tune.
        Random rng{style.seed * 7919u + unsigned(s.part) * 104729u};
        const auto& cells = cellsFor(style.busyness + (s.part == 'B' ? 1 : 0) -
                                     (s.part == 'C' && style.busyness > 0 ? 1 : 0));
        size_t bars = s.chords.size();
        std::vector<int> rhythm(bars);
        int motifA = rng.below(int(cells.size())), motifB = rng.below(int(cells.size()));
        int answer = rng.below(int(cells.size()));
        for (size_t b = 0; b < bars; ++b)
            rhythm[b] = b % 4 == 0   ? motifA
                        : b % 4 == 1 ? motifB
                        : b % 4 == 2 ? answer
                                     : rng.below(int(cells.size()));
        std::vector<Step> tune;
        // With tonic 48 in a major key these limits are MIDI 72 and 89.
        const int low = 14, high = 24; // scale steps above the bass tonic: the lead's range
        int current = 16 + rng.below(3), direction = rng.chance(50) ? 1 : -1;
        // Sixteen slots for each of the motif's two bars, more than the longest cell needs. A slot
        // holds the distance from the chord's root two octaves up: step 20 over chord 4 stores 2,
        // which over chord 5 comes back as step 21.
        std::vector<int> motifOffsets;
        for (size_t b = 0; b < bars; ++b) {
            int chord = s.chords[b];
            const Cell& cell =
                b + 1 == bars ? cellsFor(0)[size_t(rng.below(2))] : cells[size_t(rhythm[b])];
            // In an eight-bar part these are bars 4 and 5, which share the cells of bars 0 and 1
            // and so find an offset for each note.
            bool repeat = b % 4 < 2 && b >= 4;
            size_t k = 0;
            for (auto [onset, length] : cell) {
                int index;
                if (repeat && (b % 4) * 16 + k < motifOffsets.size()) {
                    index = chord + 14 + motifOffsets[(b % 4) * 16 + k];
                    if (onset % 8 == 0) index = nearestChordTone(index, chord);
                } else if (onset % 8 == 0) {
                    // On the two strong places of the bar, onsets 0 and 8, the tune lands on a
                    // chord tone at most two steps from the last note.
                    index = nearestChordTone(current + rng.below(3) - 1, chord);
                } else {
                    // Between the strong places it walks on by one step, or two in a quarter of
                    // cases, and now and then turns round.
                    if (rng.chance(30)) direction = -direction;
                    index = current + direction * (1 + (rng.chance(25) ? 1 : 0));
                }
                // Turning the walk inwards at a limit keeps it from pressing against the edge note
                // after note.
                if (index > high || index < low) {
                    direction = index > high ? -1 : 1;
                    index = std::clamp(index, low, high);
                }
                // The part closes on a chord tone. This comes after the clamp, so the note may lie
                // one step out of range: over chord 4, step 24 closes on 25.
                if (b + 1 == bars && k + 1 == cell.size()) index = nearestChordTone(index, chord);
                if (b < 2) {
                    motifOffsets.resize(std::max(motifOffsets.size(), b * 16 + k + 1));
                    motifOffsets[b * 16 + k] = index - chord - 14;
                }
                tune.push_back({int(b), onset, length, index});
                current = index;
                ++k;
            }
        }
        return tune;
    }

    void lead(const Section& s, const std::vector<Step>& tune, int firstBar) {
        // Coming back, the tune moves up an octave or gets grace notes.
        int lift = s.variation == 1 && s.part != 'C' ? 7 : 0;
        bool ornate = s.variation >= 2;
        for (const Step& n : tune) {
            int bar = firstBar + n.bar;
            // The 0.92 leaves a small gap before the next note, so repeated pitches are heard
            // apart.
            double start = timeOf(bar, n.onset), length = n.length * beat / 4.0 * 0.92;
            float velocity = n.onset % 4 == 0 ? 1.0f : 0.8f;
            // The lift is added in scale steps before the conversion; seven of them are exactly an
            // octave in any mode.
            int midi = pitchOf(n.index + lift);
            if (ornate && n.length >= 4) {
                // The grace note is the next scale step up and lasts half a sixteenth. The main
                // note starts after it and loses the same time, so its end does not move: a
                // quarter note keeps 0.92 - 0.125 = 0.795 of a beat.
                chip.note(style.lead, start, beat / 8.0, pitchOf(n.index + lift + 1),
                          velocity * 0.8f);
                start += beat / 8.0;
                length -= beat / 8.0;
            }
            chip.note(style.lead, start, length, midi, velocity);
            // A quiet echo a dotted quaver later fills the space between notes.
            if (style.groove != Groove::DRIVE)
                chip.note(style.lead, start + beat * 0.75, length, midi, velocity * 0.25f);
        }
    }

    void harmony(const Section& s, int chord, int barInPart, int bar,
                 const std::vector<Step>& tune) {
        // Root, third, fifth and root again, starting an octave above the bass's. Counting in
        // scale steps lets the mode decide between major and minor thirds: tonic 48 in a major key
        // gives 60, 64, 67 and 72 for chord 0.
        const int tones[] = {chord + 7, chord + 9, chord + 11, chord + 14};
        // The accompaniment depends on part and variation, so a part that returns with the same
        // tune and chords still sounds different.
        enum { NONE, ARPEGGIO, QUICK_ARPEGGIO, PAD, THIRDS } kind = NONE;
        switch (s.part) {
        case 'I':
            kind = barInPart < 2 ? NONE : ARPEGGIO;
            break;
        case 'O':
            kind = PAD;
            break;
        case 'A':
            kind = s.variation == 0 ? ARPEGGIO : s.variation == 1 ? THIRDS : PAD;
            break;
        case 'B':
            kind = s.variation == 1 ? PAD : QUICK_ARPEGGIO;
            break;
        default:
            kind = s.variation == 0 ? PAD : THIRDS;
            break;
        }
        // Part B would otherwise run in sixteenths; a calm piece gets eight notes a bar there
        // instead.
        if (style.groove == Groove::CALM && kind == QUICK_ARPEGGIO) kind = ARPEGGIO;
        // Applies to both returns of B, to the pad of the first and the quick arpeggio of the
        // second.
        int up = s.part == 'B' && s.variation >= 1 ? 7 : 0;
        switch (kind) {
        case NONE:
            break;
        case ARPEGGIO:
        case QUICK_ARPEGGIO: {
            int step = kind == ARPEGGIO ? 2 : 1;
            for (int i = 0, k = 0; i < 16; i += step, ++k)
                chip.note(style.harmony, timeOf(bar, i), step * beat / 4.0 * 0.8,
                          pitchOf(tones[k % 4] + up), i % 4 == 0 ? 0.9f : 0.7f);
            break;
        }
        case PAD:
            for (int k = 0; k < 3; ++k)
                chip.note(style.harmony, timeOf(bar, 0), 4 * beat * 0.95, pitchOf(tones[k] + up),
                          0.45f);
            break;
        // The tune holds its steps before lead() lifts them. In A's first return the lead sounds
        // seven steps higher, so this voice lies nine below it, a tenth; in C it lies two below.
        case THIRDS:
            // A second voice under the tune, a third below it.
            for (const Step& n : tune)
                if (n.bar == barInPart)
                    chip.note(style.harmony, timeOf(bar, n.onset), n.length * beat / 4.0 * 0.9,
                              pitchOf(n.index - 2), 0.7f);
            break;
        }
    }

    void bass(const Section& s, int chord, int bar) {
        // Both are counted in semitones from the root, so the fifth is a perfect one even where
        // the scale has another.
        int root = rootOf(chord), fifth = root + 7, octave = root + 12;
        bool lively = s.part == 'B' || s.variation >= 1;
        auto play = [&](double sixteenth, double length, int midi, float velocity = 1.0f) {
            chip.note(style.bass, timeOf(bar, sixteenth), length * beat / 4.0, midi, velocity);
        };
        switch (style.groove) {
        case Groove::BOUNCE:
            for (int i = 0; i < 16; i += 2)
                play(i, 1.6, i % 4 == 0 ? root : octave, i % 4 == 0 ? 1.0f : 0.8f);
            break;
        case Groove::DRIVE:
            for (int i = 0; i < 16; i += 2)
                play(i, 1.4, lively && i >= 12 ? (i == 12 ? fifth : octave) : root);
            break;
        case Groove::HALF_TIME:
            play(0, 5.5, root);
            play(6, 1.8, root, 0.8f);
            // From a root of 48 the lively bass rises to 53 and the plain one falls to 43.
            play(8, 7.5, lively ? octave - 12 + 5 : fifth - 12);
            break;
        case Groove::BREAK:
            play(0, 2.8, root);
            play(3, 0.9, octave, 0.8f);
            play(6, 1.8, root);
            play(10, 1.8, fifth);
            // Cut short when lively, to make room for the octave at 14.
            play(12, lively ? 1.8 : 3.6, root);
            if (lively) play(14, 1.8, octave, 0.8f);
            break;
        case Groove::MARCH:
            for (int i = 0; i < 16; i += 4)
                play(i, 3.2, i % 8 == 0 ? root : fifth);
            if (lively) play(14, 1.6, octave, 0.7f);
            break;
        case Groove::SHUFFLE: {
            // The chord's third can lie too far up once rootOf() has lowered the root. With tonic
            // 50, chord 5 has root 47 and its third comes out as 62, 15 semitones above, so it
            // drops to 50.
            int walk[] = {root, pitchOf(chord + 2) - (pitchOf(chord + 2) > root + 12 ? 12 : 0),
                          fifth, lively ? octave : fifth + 2};
            for (int i = 0; i < 4; ++i)
                play(i * 4, 3.4, walk[i]);
            break;
        }
        case Groove::CALM:
            play(0, 7.6, root, 0.9f);
            play(8, 7.6, lively ? octave : fifth, 0.8f);
            break;
        }
    }

    void drums(const Section& s, int barInPart, bool last, int bar) {
        auto hit = [&](Drum d, double sixteenth, float v) {
            chip.drum(d, timeOf(bar, sixteenth), v);
        };
        // The first two intro bars have no snare, so the beat fills out halfway through the intro.
        bool intro = s.part == 'I' && barInPart < 2;
        bool calm = style.groove == Groove::CALM;
        if (barInPart == 0 && s.part != 'I') hit(calm ? Drum::OPEN_HAT : Drum::CRASH, 0, 0.7f);
        // The last bar of a part, but for the intro's, ends in a fill.
        int upTo = last && s.part != 'I' ? 8 : 16;
        for (int i = 0; i < upTo; ++i) {
            bool eighth = i % 2 == 0, quarter = i % 4 == 0;
            switch (style.groove) {
            case Groove::BOUNCE:
                // bar counts from the start of the piece, so the extra kick comes in every second
                // bar.
                if (i == 0 || i == 8 || (i == 10 && bar % 2)) hit(Drum::KICK, i, 1.0f);
                if ((i == 4 || i == 12) && !intro) hit(Drum::SNARE, i, 0.8f);
                if (eighth) hit(Drum::HAT, i, quarter ? 0.6f : 0.4f);
                break;
            case Groove::DRIVE:
                if (quarter || i == 14) hit(Drum::KICK, i, 1.0f);
                if ((i == 4 || i == 12) && !intro) hit(Drum::SNARE, i, 0.9f);
                hit(Drum::HAT, i, eighth ? 0.5f : 0.3f);
                break;
            case Groove::HALF_TIME:
                if (i == 0 || i == 3 || i == 10) hit(Drum::KICK, i, 1.0f);
                if (i == 8 && !intro) hit(Drum::SNARE, i, 1.0f);
                if (eighth) hit(i == 14 ? Drum::OPEN_HAT : Drum::HAT, i, 0.45f);
                break;
            case Groove::BREAK:
                if (i == 0 || i == 10 || (i == 6 && bar % 2)) hit(Drum::KICK, i, 1.0f);
                if ((i == 4 || i == 12) && !intro) hit(Drum::SNARE, i, 0.9f);
                if ((i == 7 || i == 15) && !intro) hit(Drum::SNARE, i, 0.25f);
                hit(Drum::HAT, i, eighth ? 0.45f : 0.25f);
                break;
            case Groove::MARCH:
                if (i == 0 || i == 8) hit(Drum::KICK, i, 1.0f);
                if ((i == 4 || i == 12) && !intro) hit(Drum::SNARE, i, 0.85f);
                if ((i == 14 || i == 15) && !intro) hit(Drum::SNARE, i, 0.35f);
                if (quarter) hit(Drum::HAT, i, 0.5f);
                break;
            case Groove::SHUFFLE:
                if (i == 0 || i == 6 || i == 8) hit(Drum::KICK, i, 1.0f);
                if ((i == 4 || i == 12) && !intro) hit(Drum::SNARE, i, 0.8f);
                if (eighth) hit(Drum::HAT, i, quarter ? 0.55f : 0.35f);
                break;
            case Groove::CALM:
                if (i == 0) hit(Drum::KICK, i, 0.7f);
                if (i == 8) hit(Drum::KICK, i, 0.5f);
                if ((i == 4 || i == 12) && (s.part == 'B' || s.part == 'C'))
                    hit(Drum::SNARE, i, 0.35f);
                if (eighth && !intro) hit(Drum::HAT, i, quarter ? 0.35f : 0.2f);
                break;
            }
        }
        if (upTo == 8) {
            // A roll that rises to the next part (or, at the end, back to the start).
            if (calm) {
                hit(Drum::KICK, 8, 0.6f);
                hit(Drum::TOM, 12, 0.5f);
                hit(Drum::TOM, 14, 0.6f);
            } else {
                hit(Drum::KICK, 8, 1.0f);
                // The strength climbs from 0.4 at sixteenth 8 to 0.89 at 15, with toms on 13 and
                // 15.
                for (int i = 8; i < 16; ++i)
                    hit(i >= 12 && i % 2 ? Drum::TOM : Drum::SNARE, i, 0.4f + 0.07f * float(i - 8));
            }
        }
    }

    const MusicStyle& style;
    const std::vector<int>& scale;
    ChipSynth chip;
    double beat;
};

// Intro and turnaround are counted first, then parts are added in a fixed order until the whole is
// long enough. At 152 bpm a bar lasts 1.58 s: the eight fixed bars make 12.6 s, and A, B, A and C
// bring it to 63.2 s.
std::vector<Section> formOf(const MusicStyle& style) {
    std::vector<int> a = chordsOf(style.partA), b = chordsOf(style.partB),
                     c = chordsOf(style.bridge), end = chordsOf(style.turnaround);
    auto twice = [](std::vector<int> v) {
        std::vector<int> out = v;
        // Copies from v rather than out, since a vector may not insert a range of its own
        // elements.
        out.insert(out.end(), v.begin(), v.end());
        return out;
    };
    double bar = 4 * 60.0 / style.bpm;
    // The second value counts the earlier appearances of the same letter and must be kept in step
    // when the order changes.
    std::vector<Section> order = {{'A', 0, twice(a)}, {'B', 0, twice(b)}, {'A', 1, twice(a)},
                                  {'C', 0, twice(c)}, {'B', 1, twice(b)}, {'A', 2, twice(a)},
                                  {'C', 1, twice(c)}, {'B', 2, twice(b)}};
    std::vector<Section> form = {{'I', 0, a}};
    double seconds = bar * double(a.size() + end.size());
    for (const Section& s : order) {
        if (seconds >= shortestLoop) break;
        form.push_back(s);
        seconds += bar * double(s.chords.size());
    }
    form.push_back({'O', 0, end});
    return form;
}

size_t barsOf(const std::vector<Section>& form) {
    size_t bars = 0;
    for (const Section& s : form)
        bars += s.chords.size();
    return bars;
}

} // namespace

// "music_level3_wave2.ogg" gives "zone3" and "music_level3_boss.ogg" gives "boss3"; other names
// only lose prefix and extension. The result has to match a name in musicStyles() for find() to
// succeed.
std::string MusicComposer::compositionOf(const std::string& file) {
    std::string name = file.substr(0, file.rfind('.'));
    if (name.rfind("music_", 0) == 0) name = name.substr(6);
    // music_level<Z>_wave<W>: every wave of zone Z plays the zone's piece.
    if (name.rfind("level", 0) == 0 && name.find("_wave") != std::string::npos)
        return "zone" + name.substr(5, name.find('_') - 5);
    if (name.rfind("level", 0) == 0 && name.find("_boss") != std::string::npos)
        return "boss" + name.substr(5, name.find('_') - 5);
    return name;
}

// The pointer leads into the static table of musicStyles(), so it stays valid and the caller does
// not free it.
const MusicStyle* MusicComposer::find(const std::string& composition) {
    for (const MusicStyle& s : musicStyles())
        if (composition == s.name) return &s;
    return nullptr;
}

// The loop is a whole number of the encoder's 1024-sample frames, so the decoded track ends
// exactly where the tune does, with no padding to hear at the loop; the tempo gives way by a
// hair (well under a tenth of a per cent) to make it so.
double MusicComposer::lengthOf(const MusicStyle& style) {
    double seconds = double(barsOf(formOf(style))) * 4 * 60.0 / style.bpm;
    // Rounding to the nearest frame moves the end by at most 512 samples.
    return std::round(seconds * sampleRate / 1024.0) * 1024.0 / sampleRate;
}

std::vector<float> MusicComposer::compose(const MusicStyle& style) {
    std::vector<Section> form = formOf(style);
    double seconds = lengthOf(style);
    auto length = size_t(std::lround(seconds * sampleRate));
    // The beat is the rounded length shared out over all beats, not 60 / bpm, so the last bar ends
    // exactly at the loop point.
    Composition piece(style, length, seconds / double(barsOf(form) * 4));
    piece.play(form);
    // samples() returns a reference, so without the move the whole track would be copied.
    return std::move(piece.samples());
}
