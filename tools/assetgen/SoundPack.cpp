#include "SoundPack.h"

#include "MusicComposer.h"
#include "SoundSynth.h"
#include "SpeechSynth.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

std::string version() {
    return "v" + std::to_string(SoundSynth::recipeVersion) + "." +
           std::to_string(SoundPack::recipeVersion) + "." +
           std::to_string(MusicComposer::recipeVersion);
}

std::string formatKey(const SoundPack::Plan& p) {
    return std::to_string(p.format.sampleRate) + "/" + std::to_string(p.format.bitrate) + "/" +
           std::to_string(p.format.cutoff) + "/" + std::to_string(int(p.loudness * 10)) + "/" +
           std::to_string(int(p.ceiling * 10));
}

// Takes away what the encoder will drop (a steep low pass at its cutoff), so that what is
// levelled is what will be heard.
void bandLimit(std::vector<float>& s, int rate, int cutoff) {
    double w = 6.283185307179586 * cutoff / rate, alpha = std::sin(w) / (2 * 0.7071);
    double a0 = 1 + alpha, b0 = (1 - std::cos(w)) / 2 / a0, b1 = (1 - std::cos(w)) / a0;
    double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& v : s) {
            double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = float(y);
        }
    }
}

// Levels a sound, then checks what the encoder made of it: its band limit takes a little
// loudness away and its noise adds to the peaks, so the gain and the ceiling are corrected from
// the decoded sound and the sound is encoded again while it misses.
MediaEncoder::SoundMaker levelled(std::function<std::vector<float>()> source, int rate,
                                  SoundPack::Plan plan) {
    struct State {
        std::vector<float> original;
        double offset = 0, ceiling = 0, trim = 0;
        int checks = 0;
    };
    auto state = std::make_shared<State>();
    state->ceiling = plan.ceiling;
    return [source = std::move(source), rate, plan,
            state](const std::vector<float>* decoded) -> std::vector<float> {
        if (!decoded) {
            state->original = source();
            bandLimit(state->original, rate, plan.format.cutoff);
        } else {
            Loudness::Figures f = Loudness::measure(*decoded, plan.format.sampleRate);
            double now = plan.basis == Loudness::Basis::INTEGRATED ? f.integrated : f.momentaryMax;
            // Late on, a peak that holds matters more than the last bit of loudness.
            double tolerance = plan.tolerance * (state->checks >= 2 ? 1.5 : 1.0);
            bool loudRight = now <= -70.0 || std::abs(now - plan.loudness) <= tolerance;
            bool peakRight = f.truePeak <= SoundPack::encodedCeiling;
            if (loudRight && peakRight) return {};
            double over = f.truePeak - SoundPack::encodedCeiling + 0.3;
            if (++state->checks >= 2 && !peakRight) {
                // The encoder's own overshoot on a sharp attack does not give way to limiting:
                // the sound is turned down as a whole instead.
                state->trim -= over;
            } else {
                if (!loudRight) state->offset += plan.loudness - now;
                if (!peakRight) state->ceiling -= over;
            }
        }
        std::vector<float> samples = state->original;
        Loudness::level(samples, rate, plan.loudness + state->offset, plan.basis, state->ceiling);
        auto trim = float(std::pow(10.0, state->trim / 20.0));
        for (float& v : samples)
            v *= trim;
        return samples;
    };
}

} // namespace

SoundPack::Kind SoundPack::kindOf(const std::string& file) {
    if (file.rfind("music_", 0) == 0) return Kind::MUSIC;
    if (file.rfind("dialogue_", 0) == 0 || file.rfind("announcer_", 0) == 0) return Kind::VOICE;
    if (has(file, "explode") || has(file, "bossSting") || has(file, "dubstep") ||
        has(file, "iLikeTrains"))
        return Kind::EXPLOSION;
    if (file.rfind("gun_", 0) == 0) return Kind::WEAPON;
    if (has(file, "cat_") || has(file, "cleaver") || has(file, "pugBomb")) return Kind::CREATURE;
    return Kind::MENU;
}

// Music is mastered loud: the game plays it at a fifth of the effects' gain. Speech is clear
// at a low rate; effects keep their top end. Menu sounds are short and soft.
SoundPack::Plan SoundPack::planFor(Kind kind) {
    using B = Loudness::Basis;
    switch (kind) {
    case Kind::MUSIC:
        return {kind, {22050, 24000, 6000}, -17.0, 0.5, B::INTEGRATED, -3.5};
    case Kind::VOICE:
        return {kind, {16000, 16000, 3600}, -18.0, 1.0, B::INTEGRATED, -3.5};
    case Kind::WEAPON:
        return {kind, {22050, 32000, 9500}, -14.0, 1.0, B::MOMENTARY_MAX, -3.0};
    case Kind::EXPLOSION:
        return {kind, {22050, 32000, 9500}, -12.0, 1.0, B::MOMENTARY_MAX, -3.0};
    case Kind::CREATURE:
        return {kind, {22050, 32000, 9500}, -17.0, 1.0, B::MOMENTARY_MAX, -3.0};
    case Kind::MENU:
        return {kind, {22050, 24000, 6000}, -22.0, 1.0, B::MOMENTARY_MAX, -3.0};
    }
    return {kind, {22050, 32000, 9500}, -16.0, 1.0, B::INTEGRATED, -3.0};
}

bool SoundPack::queue(const Manifest& manifest, MediaEncoder& encoder, std::string& error) {
    std::map<std::string, const VoiceEntry*> voices;
    for (const VoiceEntry& v : manifest.voices)
        voices[v.speaker] = &v;
    bool checkedSpeech = false;
    for (const std::string& file : manifest.sounds) {
        Plan plan = planFor(kindOf(file));
        std::string key = version() + " " + formatKey(plan);
        if (plan.kind != Kind::VOICE) {
            key += " effect";
            if (!encoder.upToDate(file, key))
                encoder.addSound(file, key,
                                 levelled([file] { return SoundSynth::effect(file); },
                                          SoundSynth::sampleRate, plan),
                                 SoundSynth::sampleRate, plan.format);
            continue;
        }
        std::string speaker = SpeechSynth::speakerOf(file);
        auto voice = voices.find(speaker);
        if (voice == voices.end()) {
            error = file + ": no voice for its speaker '" + speaker + "' in the manifest";
            return false;
        }
        auto row = manifest.words.find(file);
        std::string words =
            row != manifest.words.end() ? row->second : SpeechSynth::wordsOfName(file);
        const VoiceEntry& v = *voice->second;
        key += " voice " + v.voice;
        for (const auto& [k, value] : v.keys)
            key += " " + k + "=" + value;
        key += " | " + words;
        if (encoder.upToDate(file, key)) continue;
        if (!checkedSpeech && !SpeechSynth::checkTools(error)) return false;
        checkedSpeech = true;
        encoder.addSound(file, key,
                         levelled([v, words] { return SpeechSynth::speak(v, words); },
                                  SpeechSynth::sampleRate, plan),
                         SpeechSynth::sampleRate, plan.format);
    }

    // Tracks that play one piece are made once and written byte for byte alike, so a pack that
    // stores each distinct file once holds the piece once.
    std::map<std::string, std::vector<std::string>> pieces;
    for (const std::string& file : manifest.music)
        pieces[MusicComposer::compositionOf(file)].push_back(file);
    Plan plan = planFor(Kind::MUSIC);
    for (const auto& [name, files] : pieces) {
        const MusicStyle* style = MusicComposer::find(name);
        if (!style) {
            error = files.front() + ": no piece of music called '" + name + "' to play";
            return false;
        }
        std::string key = version() + " " + formatKey(plan) + " music " + name;
        bool fresh = true;
        for (const std::string& f : files)
            fresh = fresh && encoder.upToDate(f, key);
        if (fresh) continue;
        encoder.addSound(files.front(), key,
                         levelled([style] { return MusicComposer::compose(*style); },
                                  MusicComposer::sampleRate, plan),
                         MusicComposer::sampleRate, plan.format,
                         std::vector<std::string>(files.begin() + 1, files.end()));
    }
    return true;
}
