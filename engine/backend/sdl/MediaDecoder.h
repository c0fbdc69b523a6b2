#pragma once

#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace engine {

struct MediaLibraries;

// One track of a media file with its decoder: what the sound stream and the video player both
// read their frames from. Opening it quiets the libraries, so a bad file gives only our one line.
class MediaDecoder {
public:
    enum class Track { SOUND, PICTURE };

    MediaDecoder() = default;
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // False, with `error` saying why, when the file cannot be read or lacks the track.
    bool open(const std::string& path, Track track, std::string& error);
    // Decodes the next frame into frame(): 0, AVERROR_EOF once the track is over, or another
    // negative code when its data is broken. A damaged packet is skipped, not an error.
    int receive();
    // Back to the first frame.
    bool rewind();

    AVFrame* frame() const { return decoded; }
    AVCodecContext* codec() const { return context; }
    AVStream* stream() const;
    // The libraries the file was opened with; nullptr until it is.
    const MediaLibraries* libraries() const { return av; }

    // The libraries' text for an error code.
    static std::string describe(int code);

private:
    const MediaLibraries* av = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* context = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;
    int streamIndex = -1;
    bool inputDone = false;
};

} // namespace engine
