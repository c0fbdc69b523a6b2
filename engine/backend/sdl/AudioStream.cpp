#include "engine/backend/sdl/AudioStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}
} // namespace

std::unique_ptr<AudioStream> AudioStream::open(const std::string& path, int sampleRate,
                                               int channels, std::string& error) {
    // The libraries' own chatter would bury the one line we print about a bad file.
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<AudioStream> s(new AudioStream());
    s->rate = sampleRate;
    s->channelCount = channels;
    int rc = avformat_open_input(&s->format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = "cannot open (" + describe(rc) + ")";
        return nullptr;
    }
    rc = avformat_find_stream_info(s->format, nullptr);
    if (rc < 0) {
        error = "not a readable media file (" + describe(rc) + ")";
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    s->streamIndex = av_find_best_stream(s->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (s->streamIndex < 0 || decoder == nullptr) {
        error = "has no sound track";
        return nullptr;
    }
    s->codec = avcodec_alloc_context3(decoder);
    if (s->codec == nullptr ||
        avcodec_parameters_to_context(s->codec, s->format->streams[s->streamIndex]->codecpar) < 0 ||
        (rc = avcodec_open2(s->codec, decoder, nullptr)) < 0) {
        error = "cannot decode its sound (" + describe(rc) + ")";
        return nullptr;
    }
    if (s->codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC ||
        s->codec->ch_layout.nb_channels == 0) {
        int n = std::max(1, s->codec->ch_layout.nb_channels);
        av_channel_layout_uninit(&s->codec->ch_layout);
        av_channel_layout_default(&s->codec->ch_layout, n);
    }
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    rc = swr_alloc_set_opts2(&s->resampler, &outLayout, AV_SAMPLE_FMT_S16, sampleRate,
                             &s->codec->ch_layout, s->codec->sample_fmt, s->codec->sample_rate, 0,
                             nullptr);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || swr_init(s->resampler) < 0) {
        error = "cannot convert its sound to the mixer's format";
        return nullptr;
    }
    s->packet = av_packet_alloc();
    s->frame = av_frame_alloc();
    if (s->packet == nullptr || s->frame == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    return s;
}

std::optional<PcmSound> AudioStream::decodeAll(const std::string& path, int sampleRate,
                                               int channels, std::string& error) {
    std::unique_ptr<AudioStream> s = open(path, sampleRate, channels, error);
    if (!s) return std::nullopt;
    PcmSound sound;
    sound.sampleRate = sampleRate;
    sound.channels = channels;
    constexpr int chunk = 4096;
    for (;;) {
        std::size_t at = sound.samples.size();
        sound.samples.resize(at + std::size_t(chunk) * channels);
        int got = s->read(sound.samples.data() + at, chunk);
        sound.samples.resize(at + std::size_t(got) * channels);
        if (got < chunk) break;
    }
    if (s->failed()) {
        error = s->error();
        return std::nullopt;
    }
    if (sound.samples.empty()) {
        error = "holds no sound";
        return std::nullopt;
    }
    return sound;
}

AudioStream::~AudioStream() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&resampler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
}

int AudioStream::read(int16_t* out, int frames) {
    int written = 0;
    while (written < frames) {
        if (pendingPos >= pending.size()) {
            pending.clear();
            pendingPos = 0;
            if (finished || !decodeMore()) break;
            continue;
        }
        std::size_t available = (pending.size() - pendingPos) / channelCount;
        std::size_t take = std::min<std::size_t>(available, std::size_t(frames - written));
        std::memcpy(out + std::size_t(written) * channelCount, pending.data() + pendingPos,
                    take * channelCount * sizeof(int16_t));
        pendingPos += take * channelCount;
        written += int(take);
    }
    return written;
}

bool AudioStream::decodeMore() {
    for (;;) {
        int rc = avcodec_receive_frame(codec, frame);
        if (rc == 0) {
            bool ok = convert(frame);
            av_frame_unref(frame);
            if (!ok) return false;
            if (!pending.empty()) return true;
            continue;
        }
        if (rc == AVERROR_EOF) {
            // What the resampler still holds.
            if (!convert(nullptr)) return false;
            finished = true;
            return !pending.empty();
        }
        if (rc != AVERROR(EAGAIN)) {
            problem = "broken sound data (" + describe(rc) + ")";
            finished = true;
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
        if (packet->stream_index == streamIndex) {
            rc = avcodec_send_packet(codec, packet);
            // A damaged packet is skipped; the sound goes on with the next one.
            (void)rc;
        }
        av_packet_unref(packet);
    }
}

bool AudioStream::convert(const AVFrame* in) {
    int capacity = swr_get_out_samples(resampler, in != nullptr ? in->nb_samples : 0);
    if (capacity <= 0) return true;
    pending.resize(std::size_t(capacity) * channelCount);
    auto* outPlane = reinterpret_cast<uint8_t*>(pending.data());
    int got = swr_convert(resampler, &outPlane, capacity,
                          in != nullptr ? const_cast<const uint8_t**>(in->extended_data) : nullptr,
                          in != nullptr ? in->nb_samples : 0);
    if (got < 0) {
        problem = "cannot convert its sound (" + describe(got) + ")";
        pending.clear();
        return false;
    }
    pending.resize(std::size_t(got) * channelCount);
    pendingPos = 0;
    return true;
}

bool AudioStream::rewind() {
    if (av_seek_frame(format, streamIndex, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(format, -1, INT64_MIN, 0, 0, 0) < 0)
        return false;
    avcodec_flush_buffers(codec);
    // Drop what the resampler buffered from the end, so the loop starts clean.
    swr_close(resampler);
    if (swr_init(resampler) < 0) return false;
    pending.clear();
    pendingPos = 0;
    inputDone = false;
    finished = false;
    return true;
}

} // namespace engine
