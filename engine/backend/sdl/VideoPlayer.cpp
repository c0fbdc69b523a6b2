/*
 * Plays the picture of a video against a clock the caller supplies, holding one decoded picture
 * back until its time comes. A player exists only once open has found a picture with a size, since
 * the pixel buffer is laid out from it. After that advanceTo pulls pictures through decodeNext,
 * converts those that are due into that one buffer and marks it fresh until takeNewFrame is asked.
 * The sound is decoded separately from the same path.
 */
#include "engine/backend/sdl/VideoPlayer.h"

#include "engine/backend/sdl/AudioStream.h"

#include "engine/backend/sdl/MediaLibraries.h"

namespace engine {

namespace {
// Pictures without a time stamp are spaced at this rate.
constexpr double fallbackFrameTime = 1.0 / 25;
} // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::open(const std::string& file, std::string& error) {
    std::unique_ptr<VideoPlayer> v(new VideoPlayer());
    v->path = file;
    if (!v->decoder.open(file, MediaDecoder::Track::PICTURE, error)) return nullptr;
    const AVCodecContext* codec = v->decoder.codec();
    if (codec->width <= 0 || codec->height <= 0) {
        error = "cannot decode its picture (it has no size)";
        return nullptr;
    }
    const AVStream* stream = v->decoder.stream();
    v->timeBase = av_q2d(stream->time_base);
    // Stamps count from the stream's own start: with a time base of 1/12800 and a start of 1024,
    // stamp 1536 is due at 512/12800 = 0.04 s.
    v->startStamp = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    v->frameWidth = codec->width;
    v->frameHeight = codec->height;
    v->rgba.assign(std::size_t(v->frameWidth) * v->frameHeight * 4, 0);
    return v;
}

VideoPlayer::~VideoPlayer() {
    // The scaler is made through these libraries, so without them there is none to free.
    if (const MediaLibraries* av = decoder.libraries()) av->sws_freeContext(scaler);
}

bool VideoPlayer::decodeNext() {
    int rc = decoder.receive();
    // A plain end leaves the problem text empty, which tells it from a broken file.
    if (rc == AVERROR_EOF) return false;
    if (rc < 0) {
        problem = "broken picture data (" + MediaDecoder::describe(rc) + ")";
        return false;
    }
    int64_t stamp = decoder.frame()->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE)
        queuedTime = shown == 0 && !haveQueued ? 0 : lastTime + fallbackFrameTime;
    else
        queuedTime = double(stamp - startStamp) * timeBase;
    haveQueued = true;
    return true;
}

bool VideoPlayer::advanceTo(double seconds) {
    const MediaLibraries* av = decoder.libraries();
    // With pictures at 0, 0.04 and 0.08 s, asking for 0.05 converts the first two, so the second
    // remains in the buffer, and leaves the third queued for a later call.
    while (!ended) {
        if (!haveQueued && !decodeNext()) {
            ended = true;
            break;
        }
        if (queuedTime > seconds) return true;
        AVFrame* frame = decoder.frame();
        // The buffer and the row count given to sws_scale both rely on the size read in open.
        if (frame->width != frameWidth || frame->height != frameHeight) {
            problem = "changes its picture size part-way";
            ended = true;
            break;
        }
        // The old scaler is reused, or freed and replaced when the format changes, so the result
        // must be stored back.
        scaler = av->sws_getCachedContext(scaler, frame->width, frame->height,
                                          AVPixelFormat(frame->format), frameWidth, frameHeight,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler == nullptr) {
            problem = "has a picture format that cannot be shown";
            ended = true;
            break;
        }
        uint8_t* planes[1] = {rgba.data()};
        int strides[1] = {frameWidth * 4};
        av->sws_scale(scaler, frame->data, frame->linesize, 0, frameHeight, planes, strides);
        av->av_frame_unref(frame);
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
