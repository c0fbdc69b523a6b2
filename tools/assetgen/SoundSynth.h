#pragma once

#include <string>
#include <vector>

// Makes the placeholder effects from their names: each gun its own report (a pistol's crack, a
// shotgun's boom, a laser's zap), explosions of rumbling noise over a low thump, cats that meow,
// and short, soft menu blips. The level is set afterwards, by kind of sound.
class SoundSynth {
public:
    static constexpr int sampleRate = 22050;
    // Bump when a recipe changes, so already encoded files are made again.
    static constexpr int recipeVersion = 1;

    static std::vector<float> effect(const std::string& name);
};
