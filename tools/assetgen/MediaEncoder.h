#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

// How a sound is written: mono AAC at `sampleRate` and `bitrate` bits a second, keeping what
// lies below `cutoff` Hz.
struct SoundFormat {
    int sampleRate;
    int bitrate;
    int cutoff;
};

// Encodes sounds to AAC in .m4a and videos to H.264 .mp4 with the ffmpeg command, several
// at a time; a file whose recipe has not changed since the last build is kept.
class MediaEncoder {
public:
    MediaEncoder(std::string outDir, int jobs);

    // Whether ffmpeg is there with the AAC and H.264 encoders; else one line in `error`.
    static bool checkTools(std::string& error);

    // Makes the samples to encode. Called with nullptr first, then with what the last encoding
    // decodes to (mono, at the format's rate): it returns samples to encode again, or none when
    // the last encoding is right. A std::runtime_error from it fails the file.
    using SoundMaker = std::function<std::vector<float>(const std::vector<float>* decoded)>;
    static constexpr int maxSoundAttempts = 6;

    // `key` names the recipe; it is remembered once the file is written. The samples, at
    // `sampleRate`, are made by `make` on an encoding thread and written in `format` to `file`
    // and, byte for byte, to each of `copies`.
    void addSound(const std::string& file, const std::string& key, SoundMaker make, int sampleRate,
                  SoundFormat format, std::vector<std::string> copies = {});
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
