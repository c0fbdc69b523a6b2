/*
 * Wraps FFmpeg's demuxer and decoder for a single track of a file. open finds the best matching
 * stream and prepares a decoder for it; receive then hands out decoded frames, reading packets
 * only when the decoder asks for more. inputDone marks that reading is over and the decoder is
 * being drained, and rewind clears it after seeking back. open must have succeeded before receive
 * or rewind is called.
 */
#include "engine/backend/sdl/MediaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {

std::string MediaDecoder::describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

MediaDecoder::~MediaDecoder() {
    // These calls accept null pointers, so an object whose open failed halfway, or was never
    // called, is released the same way.
    av_frame_free(&decoded);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
}

bool MediaDecoder::open(const std::string& path, Track track, std::string& error) {
    // The libraries' own chatter would bury the one line we print about a bad file.
    av_log_set_level(AV_LOG_QUIET);
    const char* what = track == Track::SOUND ? "sound" : "picture";
    int rc = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = "cannot open (" + describe(rc) + ")";
        return false;
    }
    rc = avformat_find_stream_info(format, nullptr);
    if (rc < 0) {
        error = "not a readable media file (" + describe(rc) + ")";
        return false;
    }
    const AVCodec* decoder = nullptr;
    streamIndex =
        av_find_best_stream(format, track == Track::SOUND ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO,
                            -1, -1, &decoder, 0);
    if (streamIndex < 0 || decoder == nullptr) {
        error = std::string("has no ") + what + " track";
        return false;
    }
    context = avcodec_alloc_context3(decoder);
    rc = context == nullptr ? AVERROR(ENOMEM)
                            : avcodec_parameters_to_context(context, stream()->codecpar);
    if (rc >= 0) rc = avcodec_open2(context, decoder, nullptr);
    if (rc < 0) {
        error = std::string("cannot decode its ") + what + " (" + describe(rc) + ")";
        return false;
    }
    packet = av_packet_alloc();
    decoded = av_frame_alloc();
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
        int rc = avcodec_receive_frame(context, decoded);
        // Only EAGAIN means the decoder wants more input; a frame, the end and real errors go
        // straight to the caller.
        if (rc != AVERROR(EAGAIN)) return rc;
        if (inputDone) {
            avcodec_send_packet(context, nullptr);
            continue;
        }
        rc = av_read_frame(format, packet);
        if (rc < 0) {
            // The end of the file, or a read that cannot go on: drain what the decoder holds.
            inputDone = true;
            avcodec_send_packet(context, nullptr);
            continue;
        }
        // Packets of other tracks are passed over. The decoder has just run out of input, so it
        // has room for this one.
        if (packet->stream_index == streamIndex) avcodec_send_packet(context, packet);
        av_packet_unref(packet);
    }
}

bool MediaDecoder::rewind() {
    if (av_seek_frame(format, streamIndex, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(format, -1, INT64_MIN, 0, 0, 0) < 0)
        return false;
    // The decoder may be drained or hold frames from the old position; without the flush it would
    // go on from there.
    avcodec_flush_buffers(context);
    inputDone = false;
    return true;
}

} // namespace engine
