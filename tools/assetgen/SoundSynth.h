#pragma once

#include <string>
#include <vector>

// Makes the placeholder sounds from their names: gunshots are noise bursts, cats meow in
// sweeps, voices babble at their speaker's pitch, music is a short loop of bass, chords and drums.
class SoundSynth {
public:
    static constexpr int sampleRate = 22050;
    // Bump when a recipe changes, so already encoded files are made again.
    static constexpr int recipeVersion = 1;

    static std::vector<float> effect(const std::string& name);
    static std::vector<float> music(const std::string& name);
};
