#include "engine/backend/sdl/VideoPlayer.h"

#include "engine/backend/sdl/AudioStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {
std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}
// Pictures without a time stamp are spaced at this rate.
constexpr double fallbackFrameTime = 1.0 / 25;
} // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::open(const std::string& file, std::string& error) {
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<VideoPlayer> v(new VideoPlayer());
    v->path = file;
    int rc = avformat_open_input(&v->format, file.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = "cannot open (" + describe(rc) + ")";
        return nullptr;
    }
    rc = avformat_find_stream_info(v->format, nullptr);
    if (rc < 0) {
        error = "not a readable video (" + describe(rc) + ")";
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    v->streamIndex = av_find_best_stream(v->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (v->streamIndex < 0 || decoder == nullptr) {
        error = "has no picture";
        return nullptr;
    }
    AVStream* stream = v->format->streams[v->streamIndex];
    v->codec = avcodec_alloc_context3(decoder);
    rc = v->codec == nullptr ? AVERROR(ENOMEM)
                             : avcodec_parameters_to_context(v->codec, stream->codecpar);
    if (rc >= 0) rc = avcodec_open2(v->codec, decoder, nullptr);
    if (rc < 0 || v->codec->width <= 0 || v->codec->height <= 0) {
        error = "cannot decode its picture (" + describe(rc) + ")";
        return nullptr;
    }
    v->timeBase = av_q2d(stream->time_base);
    v->frameWidth = v->codec->width;
    v->frameHeight = v->codec->height;
    v->rgba.assign(std::size_t(v->frameWidth) * v->frameHeight * 4, 0);
    v->packet = av_packet_alloc();
    v->frame = av_frame_alloc();
    if (v->packet == nullptr || v->frame == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    return v;
}

VideoPlayer::~VideoPlayer() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
}

bool VideoPlayer::decodeNext() {
    for (;;) {
        int rc = avcodec_receive_frame(codec, frame);
        if (rc == 0) {
            int64_t stamp = frame->best_effort_timestamp;
            if (stamp == AV_NOPTS_VALUE) {
                queuedTime = shown == 0 && !haveQueued ? 0 : lastTime + fallbackFrameTime;
            } else {
                int64_t start = format->streams[streamIndex]->start_time;
                if (start != AV_NOPTS_VALUE) stamp -= start;
                queuedTime = double(stamp) * timeBase;
            }
            haveQueued = true;
            return true;
        }
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) {
            problem = "broken picture data (" + describe(rc) + ")";
            return false;
        }
        if (inputDone) {
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        rc = av_read_frame(format, packet);
        if (rc < 0) {
            inputDone = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet->stream_index == streamIndex) avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
    }
}

bool VideoPlayer::advanceTo(double seconds) {
    while (!ended) {
        if (!haveQueued && !decodeNext()) {
            ended = true;
            break;
        }
        if (queuedTime > seconds) return true;
        if (frame->width != frameWidth || frame->height != frameHeight) {
            problem = "changes its picture size part-way";
            ended = true;
            break;
        }
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      AVPixelFormat(frame->format), frameWidth, frameHeight,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler == nullptr) {
            problem = "has a picture format that cannot be shown";
            ended = true;
            break;
        }
        uint8_t* planes[1] = {rgba.data()};
        int strides[1] = {frameWidth * 4};
        sws_scale(scaler, frame->data, frame->linesize, 0, frameHeight, planes, strides);
        av_frame_unref(frame);
        haveQueued = false;
        lastTime = queuedTime;
        fresh = true;
        ++shown;
    }
    return false;
}

bool VideoPlayer::takeNewFrame() {
    bool was = fresh;
    fresh = false;
    return was;
}

std::optional<PcmSound> VideoPlayer::decodeSound(int sampleRate, int channels) const {
    std::string ignored;
    return AudioStream::decodeAll(path, sampleRate, channels, ignored);
}

} // namespace engine
