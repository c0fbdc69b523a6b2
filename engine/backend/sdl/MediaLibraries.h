#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine {

// FFmpeg's libraries, opened the first time a sound or a video is decoded rather than when the
// game starts: loading them and the hundred-odd libraries they bring costs more than the rest of
// the start-up, and a run that decodes nothing (headless) never needs them. They are the versions
// the game was built against (the same major version, so the same interface), found by their
// versioned names; the Debian package depends on them by name (dist/CMakeLists.txt).
#define PURRZAP_MEDIA_FUNCTIONS(X)                                                                 \
    X(avutil, av_log_set_level)                                                                    \
    X(avutil, av_strerror)                                                                         \
    X(avutil, av_frame_alloc)                                                                      \
    X(avutil, av_frame_free)                                                                       \
    X(avutil, av_frame_unref)                                                                      \
    X(avutil, av_channel_layout_default)                                                           \
    X(avutil, av_channel_layout_uninit)                                                            \
    X(avutil, av_dict_set)                                                                         \
    X(avutil, av_dict_free)                                                                        \
    X(avcodec, avcodec_alloc_context3)                                                             \
    X(avcodec, avcodec_free_context)                                                               \
    X(avcodec, avcodec_parameters_to_context)                                                      \
    X(avcodec, avcodec_open2)                                                                      \
    X(avcodec, avcodec_send_packet)                                                                \
    X(avcodec, avcodec_receive_frame)                                                              \
    X(avcodec, avcodec_flush_buffers)                                                              \
    X(avcodec, av_packet_alloc)                                                                    \
    X(avcodec, av_packet_free)                                                                     \
    X(avcodec, av_packet_unref)                                                                    \
    X(avformat, avformat_open_input)                                                               \
    X(avformat, avformat_find_stream_info)                                                         \
    X(avformat, avformat_close_input)                                                              \
    X(avformat, av_find_best_stream)                                                               \
    X(avformat, av_read_frame)                                                                     \
    X(avformat, av_seek_frame)                                                                     \
    X(avformat, avformat_seek_file)                                                                \
    X(swresample, swr_alloc_set_opts2)                                                             \
    X(swresample, swr_init)                                                                        \
    X(swresample, swr_close)                                                                       \
    X(swresample, swr_free)                                                                        \
    X(swresample, swr_get_out_samples)                                                             \
    X(swresample, swr_convert)                                                                     \
    X(swscale, sws_getCachedContext)                                                               \
    X(swscale, sws_scale)                                                                          \
    X(swscale, sws_freeContext)

struct MediaLibraries {
#define PURRZAP_MEDIA_POINTER(library, function) decltype(&::function) function = nullptr;
    PURRZAP_MEDIA_FUNCTIONS(PURRZAP_MEDIA_POINTER)
#undef PURRZAP_MEDIA_POINTER

    // The libraries, opened on the first call (from any thread) and kept for the run; nullptr,
    // with `error` saying which one is missing, when they cannot be.
    static const MediaLibraries* open(std::string& error);
    // The libraries if they have been opened, else nullptr (nothing has been decoded, so there is
    // nothing to free).
    static const MediaLibraries* opened();
    // Whether they have been opened in this process.
    static bool areOpen() {
        return opened() != nullptr;
    }
};

} // namespace engine
