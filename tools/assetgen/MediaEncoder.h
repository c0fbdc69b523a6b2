#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

// Encodes sounds to AAC in .m4a and videos to H.264 .mp4 with the ffmpeg command, several
// at a time; a file whose recipe has not changed since the last build is kept.
class MediaEncoder {
public:
    MediaEncoder(std::string outDir, int jobs);

    // Whether ffmpeg is there with the AAC and H.264 encoders; else one line in `error`.
    static bool checkTools(std::string& error);

    // `key` names the recipe; it is remembered once the file is written.
    void addSound(const std::string& file, const std::string& key, std::vector<float> samples,
                  int sampleRate);
    // How the videos are encoded; part of their recipe. One encoder thread: x264 writes the
    // number it used into the video, and it follows the machine's cores, so only a fixed one
    // gives the same pack on every machine.
    static constexpr const char* videoSettings =
        "-c:v libx264 -preset slow -tune animation -crf 20 -threads 1 -colorspace bt709 "
        "-color_primaries bt709 -color_trc bt709 -movflags +faststart";

    // `frame(i)` paints frame i of `count`, on the encoding thread; each frame is sent `scale`
    // times larger, every point a block of pixels, in the 4:2:0 H.264 every browser plays.
    void addVideo(const std::string& file, const std::string& key, int count,
                  std::function<Canvas(int)> frame, int fps, int scale);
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
