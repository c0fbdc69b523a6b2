/*
 * Speaks a line by running espeak-ng through the shell and reading the WAV it writes to its
 * standard output, then reshapes the samples in memory. The speaker and, where needed, the words
 * are cut out of the file name by two helpers that touch no audio. In speak() the order matters:
 * silence is cut and the pitch shifted first, then the peak is set to 1, which the growl depends
 * on, and the echo and closing fade come last. Failure shows as a nonzero status or an empty
 * buffer.
 */
#include "SpeechSynth.h"

#include "Shell.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double tau = 6.283185307179586;
constexpr int rate = SpeechSynth::sampleRate;

// The command goes to the shell as it stands, so callers quote their own words. Status is -1 when
// the pipe cannot be opened, otherwise what pclose reports, which is zero for a clean exit.
std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        status = -1;
        return out;
    }
    char buffer[16384];
    size_t n;
    // Read to the end before closing, and appended by count, because the WAV holds zero bytes.
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
        out.append(buffer, n);
    status = pclose(p);
    return out;
}

// The synthesiser writes a 16-bit mono WAV whose data runs to the end of what it writes.
std::vector<float> samplesOfWav(const std::string& wav) {
    std::vector<float> out;
    size_t data = wav.find("data");
    if (wav.compare(0, 4, "RIFF") != 0 || data == std::string::npos) return out;
    // Skips the tag and its four-byte size, which is not used: the end of the output is the end of
    // the sound. A stray odd byte is left out.
    for (size_t i = data + 8; i + 1 < wav.size(); i += 2) {
        // Low byte first: 0x00 then 0xC0 make -16384, which becomes -0.5.
        auto v = int16_t(uint16_t(uint8_t(wav[i])) | uint16_t(uint8_t(wav[i + 1])) << 8);
        out.push_back(float(v) / 32768.0f);
    }
    return out;
}

// Cuts the synthesiser's silence before and after the words, keeping a breath either side.
void trim(std::vector<float>& s) {
    auto loud = [](float v) { return std::abs(v) > 0.01f; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    // A line with nothing above 1% of full scale is left as it is.
    if (first == s.end()) return;
    // The base of the reverse iterator is one past the last loud sample, so the distance to the
    // end counts the quiet ones.
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    size_t lead = std::min(size_t(first - s.begin()), size_t(rate / 50));
    size_t tail = std::min(size_t(s.end() - last), size_t(rate / 20));
    // The new vector is complete before it replaces the old one, whose iterators it is built from.
    s = std::vector<float>(first - long(lead), last + long(tail));
}

// Plays the line slower or faster: a lower or higher throat, as a record at the wrong speed.
std::vector<float> shifted(const std::vector<float>& s, double semitones) {
    // Twelve semitones up give a step of 2, an octave higher in half the time; twelve down give
    // 0.5 and twice the time.
    double step = std::pow(2.0, semitones / 12.0);
    std::vector<float> out;
    // Stops one short of the end because the blend reads the next sample too.
    for (double pos = 0; pos + 1 < double(s.size()); pos += step) {
        auto i = size_t(pos);
        double f = pos - double(i);
        out.push_back(float(s[i] * (1 - f) + s[i + 1] * f));
    }
    return out;
}

void normalise(std::vector<float>& s) {
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    // Silence is left alone rather than divided by zero.
    if (peak > 0)
        for (float& v : s)
            v /= peak;
}

} // namespace

bool SpeechSynth::checkTools(std::string& error) {
    int status = 0;
    // The shell itself starts even without the program, so a test word is spoken and real samples
    // are asked for.
    std::string wav = run("espeak-ng -v en --stdout ok 2>/dev/null", status);
    if (status != 0 || samplesOfWav(wav).empty()) {
        error = "espeak-ng: not found or not working (install the Debian package espeak-ng)";
        return false;
    }
    return true;
}

std::string SpeechSynth::speakerOf(const std::string& file) {
    if (file.rfind("announcer_", 0) == 0) return "announcer";
    std::string rest = file.substr(file.find('_') + 1);
    // "dialogue_enemy_head_boss3_x" gives "boss3": the 11 characters of the prefix go first, or
    // the speaker would be "enemy".
    if (rest.rfind("enemy_head_", 0) == 0) rest = rest.substr(11);
    return rest.substr(0, rest.find('_'));
}

std::string SpeechSynth::wordsOfName(const std::string& file) {
    std::string name = file.substr(0, file.rfind('.'));
    name = name.substr(name.rfind('_') + 1);
    // The cast matters: a plain char may be negative, which isdigit does not accept.
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    std::string words;
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) && !words.empty()) words += ' ';
        words += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

std::vector<float> SpeechSynth::speak(const VoiceEntry& voice, const std::string& words) {
    // Both texts are quoted because spaces and apostrophes would otherwise mean something to the
    // shell. Pitch and speed lose their fractions.
    std::string command = "espeak-ng -v " + shellQuoted(voice.voice) + " -p " +
                          std::to_string(int(voice.getNumber("pitch", 50))) + " -s " +
                          std::to_string(int(voice.getNumber("speed", 160))) + " -a 150 --stdout " +
                          shellQuoted(words) + " 2>/dev/null";
    int status = 0;
    std::vector<float> s = samplesOfWav(run(command, status));
    if (status != 0 || s.empty())
        throw std::runtime_error("espeak-ng could not speak it in voice " + voice.voice);
    trim(s);
    if (double shift = voice.getNumber("shift", 0); shift != 0) s = shifted(s, shift);
    normalise(s);

    // A growl: the voice shaken at a slow buzz and driven into a soft clip.
    if (double rough = voice.getNumber("rough", 0); rough > 0) {
        // At 0.5 the drive is 4 and the shake runs from 0.55 to 1. Past about 1.1 the shake would
        // dip below zero and flip the wave.
        double drive = 1.0 + 6.0 * rough, fry = 33.0;
        for (size_t i = 0; i < s.size(); ++i) {
            double shake = 1.0 - 0.45 * rough * (1.0 + std::sin(tau * fry * double(i) / rate));
            // Dividing by tanh(drive) keeps a full-scale sample at 1.
            s[i] = float(std::tanh(s[i] * shake * drive) / std::tanh(drive));
        }
    }
    // A robot: the voice ring-modulated against a steady tone.
    if (double robot = voice.getNumber("robot", 0); robot > 0)
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = float(s[i] * (0.35 + 0.65 * std::sin(tau * robot * double(i) / rate)));
    // A hall or a mind's echo: two fading repeats.
    if (double echo = voice.getNumber("echo", 0); echo > 0) {
        // The echo is given in milliseconds: 100 makes 2205 samples.
        auto delay = size_t(echo / 1000.0 * rate);
        s.resize(s.size() + 2 * delay);
        // Works forwards in place, so a repeat is itself repeated: 0.35 of the sound, then about
        // 0.12.
        for (size_t i = delay; i < s.size(); ++i)
            s[i] += 0.35f * s[i - delay];
    }
    // No click where the line stops.
    size_t fade = std::min(s.size(), size_t(rate / 100));
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= float(i) / float(fade);
    return s;
}
