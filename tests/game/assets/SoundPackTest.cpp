// The pack's sound as the game hears it (decoded by the engine): music that runs a minute and
// more in parts that do not simply repeat, voice lines that speak their words in their speaker's
// own voice, loudness levelled by kind, and sizes the browser can carry.

#include "engine/backend/sdl/AudioStream.h"
#include "support/GameProcess.h"
#include "support/SourceManifest.h"
#include "tools/assetgen/Loudness.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/SpeechSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Decodes the built pack with the engine's own decoder and measures the samples: length, loop
// seam, likeness to itself, spectrum and loudness, with file sizes beside them. The manifest gives
// the files to look at, and their name prefixes sort them into music, voice and the rest. Tests
// that walk many files gather figures by zone, speaker or kind and compare them afterwards. The
// fixture stops a test before its body when the pack has no stamp.
const std::string assetDir = PURRZAP_ASSET_DIR;

const Manifest& manifest() {
    return sourceManifest();
}

std::string bytesOf(const std::string& file) {
    return fileBytes(assetDir + "/" + file);
}

// The samples are one channel, which is why seconds() can divide their number by the rate. A
// default value, with rate 0 and no samples, stands for a failed decode and lasts 0 s instead of
// dividing by zero.
struct Decoded {
    std::vector<float> samples;
    int rate = 0;
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// A failed decode is recorded without ending the test, and the caller gets an empty Decoded; code
// that indexes the samples must check for that first.
Decoded decode(const std::string& file, int rate) {
    std::string error;
    auto pcm = engine::AudioStream::decodeAll(assetDir + "/" + file, rate, 1, error);
    Decoded d;
    EXPECT_TRUE(pcm) << file << ": " << error;
    if (!pcm) return d;
    d.rate = rate;
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (int16_t s : pcm->samples)
        d.samples.push_back(float(s) / 32768.0f);
    return d;
}

// Takes the half-open range [from, to), where to must not pass the end of s; an empty range gives
// 0.
double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

std::vector<std::string> voiceLines() {
    std::vector<std::string> out;
    for (const std::string& s : manifest().sounds)
        if (s.rfind("dialogue_", 0) == 0 || s.rfind("announcer_", 0) == 0) out.push_back(s);
    return out;
}

// A row in the manifest wins over the words worked out from the file name.
std::string wordsOf(const std::string& file) {
    auto row = manifest().words.find(file);
    return row != manifest().words.end() ? row->second : SpeechSynth::wordsOfName(file);
}

int countWords(const std::string& text) {
    std::istringstream in(text);
    return int(std::distance(std::istream_iterator<std::string>(in), {}));
}

class SoundPackTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so an unbuilt pack gives this one
    // message rather than a failure for each file.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(assetDir + "/.stamp"))
            << "the asset pack is not built: build the 'assets' target";
    }
};

} // namespace

TEST_F(SoundPackTest, EveryMusicFileRunsAMinuteOrMoreAndLoopsWithoutAGapOrAClick) {
    for (const std::string& file : manifest().music) {
        Decoded d = decode(file, 22050);
        // Fatal, because front() and back() below need at least one sample.
        ASSERT_FALSE(d.samples.empty()) << file;
        EXPECT_GE(d.seconds(), 60.0) << file;
        EXPECT_LE(d.seconds(), 90.5) << file;
        // The end leads into the start: neither is quiet, and the step across the loop is no
        // bigger than the steps the track takes anyway.
        size_t n = d.samples.size(), tenth = size_t(d.rate / 10);
        // A tenth of a second is 2205 samples here. Measuring against the track's own level, with
        // an eighth being about 18 dB lower, lets soft and loud tracks share one rule.
        double whole = rms(d.samples, 0, n);
        EXPECT_GT(rms(d.samples, 0, tenth), whole / 8) << file << " starts quietly";
        EXPECT_GT(rms(d.samples, n - tenth, n), whole / 8) << file << " ends quietly";
        std::vector<float> steps;
        for (size_t i = 1; i < n; ++i)
            steps.push_back(std::abs(d.samples[i] - d.samples[i - 1]));
        // Puts the 99.9th percentile step at this index without a full sort. A 60 s track has
        // 1,322,999 steps, so the index is 1,321,676 and about 1,300 steps are as large or larger;
        // a few stray jumps cannot raise the limit. The check below must read the same index.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000),
                         steps.end());
        EXPECT_LE(std::abs(d.samples.front() - d.samples.back()), steps[steps.size() * 999 / 1000])
            << file << " clicks at the loop";
    }
}

// A track made of one short stretch over and over would look like itself shifted by that
// stretch: the sound, smoothed, compared with itself a beat to 16 s later, stays well apart.
TEST_F(SoundPackTest, NoStretchShorterThanSixteenSecondsRepeatsThroughATrack) {
    std::set<std::string> seen;
    for (const std::string& file : manifest().music) {
        // Files with the same bytes are measured once, as the comparison below is slow.
        if (!seen.insert(bytesOf(file)).second) continue;
        Decoded d = decode(file, 22050);
        const size_t factor = 16;
        std::vector<double> x;
        // Averaging 16 samples into one leaves 1378.125 values a second; a remainder of fewer than
        // 16 samples is dropped.
        for (size_t i = 0; i + factor <= d.samples.size(); i += factor) {
            double sum = 0;
            for (size_t k = 0; k < factor; ++k)
                sum += d.samples[i + k];
            x.push_back(sum / factor);
        }
        double rate = 22050.0 / factor, worst = 0;
        // Steps of an eighth are exact in binary, so the loop does reach 16.0. The shift runs from
        // 689 to 22050 averaged samples.
        for (double lag = 0.5; lag <= 16.0; lag += 0.125) {
            auto l = size_t(lag * rate);
            double xy = 0, xx = 0, yy = 0;
            for (size_t i = 0; i + l < x.size(); ++i) {
                xy += x[i] * x[i + l];
                xx += x[i] * x[i];
                yy += x[i + l] * x[i + l];
            }
            // Dividing by both energies takes loudness out: 1 means the shifted track has the same
            // shape, 0 that the two are unrelated.
            worst = std::max(worst, xy / std::sqrt(xx * yy));
        }
        EXPECT_LT(worst, 0.9) << file;
    }
}

TEST_F(SoundPackTest, TheWavesOfAZoneShareOneFileAndTheSoundFitsTheBrowsersBudget) {
    std::map<std::string, std::string> zonePiece;
    std::set<std::string> distinct;
    size_t music = 0, other = 0;
    for (const std::string& file : manifest().music) {
        std::string bytes = bytesOf(file);
        // Shared contents count once towards the music budget, however many names carry them.
        if (distinct.insert(bytes).second) music += bytes.size();
        if (file.find("_wave") != std::string::npos && file.rfind("music_level5", 0) != 0) {
            std::string zone = file.substr(0, file.find("_wave"));
            // The first file of a zone becomes the reference and later ones must match it:
            // music_level1_wave2.m4a is filed under music_level1.
            auto [it, fresh] = zonePiece.emplace(zone, bytes);
            EXPECT_TRUE(fresh || it->second == bytes) << file << " differs from its zone's waves";
        }
    }
    for (const std::string& file : manifest().sounds)
        other += bytesOf(file).size();
    EXPECT_EQ(zonePiece.size(), 4u);
    EXPECT_LE(music, 3'500'000u);
    EXPECT_LE(bytesOf("music_titlescreen.m4a").size(), 300'000u);
    EXPECT_LE(bytesOf("music_mainmenu.m4a").size(), 300'000u);
    EXPECT_LE(other, 1'500'000u);
}

// Interjections are as long as they are drawn out, so the rule is kept to the plain case: a
// line of four words or more takes longer than any one-word cry of the same speaker.
TEST_F(SoundPackTest, AVoiceLinesLengthFollowsItsWords) {
    std::map<std::string, double> longestCry, shortestSentence;
    std::map<std::string, std::string> cry, sentence;
    for (const std::string& file : voiceLines()) {
        std::string speaker = SpeechSynth::speakerOf(file);
        int words = countWords(wordsOf(file));
        double seconds = decode(file, 16000).seconds();
        EXPECT_GT(seconds, 0.25) << file;
        // The map is touched only for one-word lines, so a speaker without a cry gets no entry and
        // is skipped further down.
        if (words == 1 && seconds > longestCry[speaker]) {
            longestCry[speaker] = seconds;
            cry[speaker] = file;
        }
        // The count() test comes first because a new entry would start at 0, and no line is
        // shorter than that. Lines of two or three words go into neither map.
        if (words >= 4 &&
            (!shortestSentence.count(speaker) || seconds < shortestSentence[speaker])) {
            shortestSentence[speaker] = seconds;
            sentence[speaker] = file;
        }
    }
    int compared = 0;
    for (const auto& [speaker, seconds] : shortestSentence) {
        if (!longestCry.count(speaker)) continue;
        ++compared;
        EXPECT_GT(seconds, longestCry[speaker])
            << sentence[speaker] << " is no longer than " << cry[speaker];
    }
    EXPECT_GE(compared, 15);
}

// A voice's print: its average spectrum up to 3.6 kHz in 50 Hz bands, in dB about its mean, so
// the pitch (where the harmonics fall) and the throat (where the formants lift them) both show.
std::vector<double> voicePrint(const Decoded& d) {
    constexpr size_t frame = 320; // 20 ms at 16 kHz
    constexpr int bands = 72;
    // Built once and shared by later calls: for each band, 320 pairs of windowed cosine and sine.
    // Band k is (k + 1) * 50 Hz, so it makes k + 1 whole turns in a frame, and the last of the 72
    // lies at 3600 Hz.
    static const std::vector<double> table = [] {
        std::vector<double> t(2 * frame * bands);
        for (int k = 0; k < bands; ++k)
            for (size_t i = 0; i < frame; ++i) {
                double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / frame);
                t[(k * frame + i) * 2] = w * std::cos(2 * M_PI * (k + 1) * double(i) / frame);
                t[(k * frame + i) * 2 + 1] = w * std::sin(2 * M_PI * (k + 1) * double(i) / frame);
            }
        return t;
    }();
    // The tiny start value keeps the logarithm finite for a band without sound.
    std::vector<double> power(bands, 1e-12);
    for (size_t start = 0; start + frame <= d.samples.size(); start += frame / 2)
        for (int k = 0; k < bands; ++k) {
            double re = 0, im = 0;
            for (size_t i = 0; i < frame; ++i) {
                re += table[(k * frame + i) * 2] * d.samples[start + i];
                im += table[(k * frame + i) * 2 + 1] * d.samples[start + i];
            }
            power[size_t(k)] += re * re + im * im;
        }
    double mean = 0;
    // The first pass turns power into dB while summing the mean, which must be complete before the
    // second subtracts it. Doubling the volume adds about 6 dB to the bands and the mean alike, so
    // it cancels out.
    for (double& p : power)
        mean += (p = 10 * std::log10(p)) / bands;
    for (double& p : power)
        p -= mean;
    return power;
}

// Two speakers saying the same words must not sound alike: their voice prints lie apart.
TEST_F(SoundPackTest, TheSameWordsSoundDifferentFromEachSpeaker) {
    std::map<std::string, std::vector<std::string>> byWords;
    for (const std::string& file : voiceLines())
        byWords[wordsOf(file)].push_back(file);
    std::map<std::string, std::vector<double>> prints;
    // Each file is decoded and analysed once, on first use. Inserting into a std::map leaves
    // references to other entries valid, so two prints can be held together below.
    auto printOf = [&](const std::string& file) -> const std::vector<double>& {
        auto it = prints.find(file);
        if (it == prints.end()) it = prints.emplace(file, voicePrint(decode(file, 16000))).first;
        return it->second;
    };
    int pairs = 0;
    for (const auto& [words, files] : byWords)
        for (size_t i = 0; i < files.size(); ++i)
            for (size_t j = i + 1; j < files.size(); ++j) {
                if (SpeechSynth::speakerOf(files[i]) == SpeechSynth::speakerOf(files[j])) continue;
                ++pairs;
                const std::vector<double>&a = printOf(files[i]), &b = printOf(files[j]);
                double distance = 0;
                // The mean difference per band, in dB.
                for (size_t k = 0; k < a.size(); ++k)
                    distance += std::abs(a[k] - b[k]) / double(a.size());
                EXPECT_GE(distance, 1.5)
                    << files[i] << " and " << files[j] << " both say \"" << words << "\" alike";
            }
    EXPECT_GE(pairs, 20);
}

TEST_F(SoundPackTest, LoudnessIsLevelledByKindAndNoPeakPassesOneDecibelBelowFullScale) {
    struct Span {
        double low = 0, high = -100;
        int count = 0;
    };
    std::map<std::string, Span> spans;
    std::vector<std::string> files = manifest().sounds;
    files.insert(files.end(), manifest().music.begin(), manifest().music.end());
    for (const std::string& file : files) {
        bool music = file.rfind("music_", 0) == 0;
        bool voice = file.rfind("dialogue_", 0) == 0 || file.rfind("announcer_", 0) == 0;
        Decoded d = decode(file, voice ? 16000 : 22050);
        Loudness::Figures f = Loudness::measure(d.samples, d.rate);
        // Sound effects are held to the peak limit too, but leave the loop after it, as their
        // loudness is not levelled against each other here.
        EXPECT_LE(f.truePeak, -1.0) << file;
        if (!music && !voice) continue;
        Span& s = spans[music ? "music" : "voice"];
        // The first reading replaces low outright, since its initial 0 is no measurement. Readings
        // of -16 and then -17.5 give low -17.5, high -16 and a spread of 1.5.
        s.low = s.count++ ? std::min(s.low, f.integrated) : f.integrated;
        s.high = std::max(s.high, f.integrated);
    }
    EXPECT_LE(spans["music"].high - spans["music"].low, 2.0);
    EXPECT_LE(spans["voice"].high - spans["voice"].low, 3.0);
}

// The meter the pack is levelled with agrees with FFmpeg's, where FFmpeg is installed.
TEST_F(SoundPackTest, TheLoudnessMeterAgreesWithFfmpegs) {
    for (const char* file : {"music_credits.m4a", "announcer_achievementUnlocked.m4a"}) {
        // FFmpeg writes its report to standard error, hence the redirect into the captured output.
        std::string cmd = std::string("ffmpeg -nostats -hide_banner -i '") + assetDir + "/" + file +
                          "' -af ebur128 -f null - 2>&1";
        std::string text = GameProcess::shell(cmd).out;
        // The filter also prints running values under the same label, so the last match is the one
        // in the closing summary.
        size_t at = text.rfind("I:");
        if (at == std::string::npos) GTEST_SKIP() << "no ffmpeg to compare with";
        double theirs = std::stod(text.substr(at + 2));
        Decoded d = decode(file, std::string(file).rfind("music_", 0) == 0 ? 22050 : 16000);
        EXPECT_NEAR(Loudness::measure(d.samples, d.rate).integrated, theirs, 0.3) << file;
    }
}
