/*
 * Opens a media file, picks one track and gives out its decoded frames one at a time. Every call
 * into the media libraries goes through the table that open obtains, so open must succeed before
 * receive or rewind is used. receive feeds packets to the decoder until a frame comes out, and
 * reuses the same packet and frame objects throughout. Whatever open had built when it failed is
 * left for the destructor to free.
 */
#include "engine/backend/sdl/MediaDecoder.h"

#include "engine/backend/sdl/MediaLibraries.h"

namespace engine {

std::string MediaDecoder::describe(int code) {
    const MediaLibraries* av = MediaLibraries::opened();
    // Without the libraries there is no text to look up, so the bare number is given.
    if (av == nullptr) return "error " + std::to_string(code);
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av->av_strerror(code, text, sizeof text);
    return text;
}

MediaDecoder::~MediaDecoder() {
    // No table means open never got as far as allocating anything. Otherwise the free functions
    // accept members that are still null, as after an open that failed halfway.
    if (av == nullptr) return;
    av->av_frame_free(&decoded);
    av->av_packet_free(&packet);
    av->avcodec_free_context(&context);
    av->avformat_close_input(&format);
}

bool MediaDecoder::open(const std::string& path, Track track, std::string& error) {
    av = MediaLibraries::open(error);
    if (av == nullptr) return false;
    // The libraries' own chatter would bury the one line we print about a bad file.
    av->av_log_set_level(AV_LOG_QUIET);
    const char* what = track == Track::SOUND ? "sound" : "picture";
    // A sound or video is a file of the pack: nothing a file says may make the libraries reach
    // for anything else (another file it names, the network).
    AVDictionary* options = nullptr;
    av->av_dict_set(&options, "protocol_whitelist", "file", 0);
    int rc = av->avformat_open_input(&format, path.c_str(), nullptr, &options);
    av->av_dict_free(&options);
    if (rc < 0) {
        error = "cannot open (" + describe(rc) + ")";
        return false;
    }
    rc = av->avformat_find_stream_info(format, nullptr);
    if (rc < 0) {
        error = "not a readable media file (" + describe(rc) + ")";
        return false;
    }
    const AVCodec* decoder = nullptr;
    // The two -1 values leave the choice of stream to the library, with no wanted index and no
    // related stream. It also finds the matching decoder.
    streamIndex = av->av_find_best_stream(
        format, track == Track::SOUND ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO, -1, -1, &decoder,
        0);
    if (streamIndex < 0 || decoder == nullptr) {
        error = std::string("has no ") + what + " track";
        return false;
    }
    context = av->avcodec_alloc_context3(decoder);
    // Each step runs only if the one before it succeeded, so a single test below covers all three.
    rc = context == nullptr ? AVERROR(ENOMEM)
                            : av->avcodec_parameters_to_context(context, stream()->codecpar);
    if (rc >= 0) rc = av->avcodec_open2(context, decoder, nullptr);
    if (rc < 0) {
        error = std::string("cannot decode its ") + what + " (" + describe(rc) + ")";
        return false;
    }
    packet = av->av_packet_alloc();
    decoded = av->av_frame_alloc();
    if (packet == nullptr || decoded == nullptr) {
        error = "out of memory";
        return false;
    }
    return true;
}

AVStream* MediaDecoder::stream() const {
    return format != nullptr && streamIndex >= 0 ? format->streams[streamIndex] : nullptr;
}

int MediaDecoder::receive() {
    for (;;) {
        int rc = av->avcodec_receive_frame(context, decoded);
        // EAGAIN means the decoder wants more input. Anything else goes to the caller: a frame,
        // the end or an error.
        if (rc != AVERROR(EAGAIN)) return rc;
        if (inputDone) {
            av->avcodec_send_packet(context, nullptr);
            continue;
        }
        rc = av->av_read_frame(format, packet);
        if (rc < 0) {
            // The end of the file, or a read that cannot go on: drain what the decoder holds.
            inputDone = true;
            // A null packet tells the decoder that no input follows. It then gives out the frames
            // it held back and after them AVERROR_EOF.
            av->avcodec_send_packet(context, nullptr);
            continue;
        }
        // Packets of other tracks are dropped. The result of sending is not looked at, which is
        // how a damaged packet gets skipped.
        if (packet->stream_index == streamIndex) av->avcodec_send_packet(context, packet);
        av->av_packet_unref(packet);
    }
}

bool MediaDecoder::rewind() {
    // If seeking within the track fails, the whole file is asked for any position at or before 0.
    if (av->av_seek_frame(format, streamIndex, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
        av->avformat_seek_file(format, -1, INT64_MIN, 0, 0, 0) < 0)
        return false;
    // A drained decoder goes on reporting the end until it is flushed, and frames from before the
    // seek would otherwise still come out.
    av->avcodec_flush_buffers(context);
    inputDone = false;
    return true;
}

} // namespace engine
