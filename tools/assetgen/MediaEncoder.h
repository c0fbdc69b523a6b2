#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

// Encodes sounds to AAC in .m4a and title cards to H.264 .mp4 with the ffmpeg command, several
// at a time; a file whose recipe has not changed since the last build is kept.
class MediaEncoder {
public:
    MediaEncoder(std::string outDir, int jobs);

    // Whether ffmpeg is there with the AAC and H.264 encoders; else one line in `error`.
    static bool checkTools(std::string& error);

    // `key` names the recipe; it is remembered once the file is written.
    void addSound(const std::string& file, const std::string& key, std::vector<float> samples,
                  int sampleRate);
    void addVideo(const std::string& file, const std::string& key, std::vector<Canvas> frames,
                  int fps);
    // Runs every queued encode; returns false and the first failure in `error`.
    bool run(std::string& error);

    // Whether `file` already holds the output of the recipe named `key`.
    bool upToDate(const std::string& file, const std::string& key) const;
    void remember(const std::string& file, const std::string& key) const;

private:
    std::string outDir;
    int jobs;
    std::vector<std::function<std::string()>> tasks;
};
