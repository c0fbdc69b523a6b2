#pragma once

#include "Manifest.h"

#include <string>
#include <vector>

// Speaks the voice lines with the speech synthesiser (the Debian package espeak-ng, its own
// voices only), then gives each speaker a colour of their own: a deeper or higher throat, a
// growl, a robot's ring, an echo.
class SpeechSynth {
public:
    static constexpr int sampleRate = 22050;

    // Whether espeak-ng can be started; else one line in `error`.
    static bool checkTools(std::string& error);

    // Who says a line, from its file name: "tom", "boss3", "fizzlebop", "announcer".
    static std::string speakerOf(const std::string& file);
    // The words of a name when the manifest has no row for it: "dontRushMe2" -> "dont rush me".
    static std::string wordsOfName(const std::string& file);

    // The line in the voice; throws std::runtime_error saying why when the synthesiser fails.
    static std::vector<float> speak(const VoiceEntry& voice, const std::string& words);
};
