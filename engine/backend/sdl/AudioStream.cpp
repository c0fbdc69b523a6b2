/*
 * Pulls decoded frames from a MediaDecoder, runs them through a resampler and hands out
 * interleaved 16-bit samples in whatever amounts the caller asks for. The pending buffer joins the
 * two sides: decodeMore fills it by way of convert, and read empties it from pendingPos before
 * asking for more. decodeAll is a loop over the same read. A short read means the end or a
 * failure, and failed tells the two apart.
 */
#include "engine/backend/sdl/AudioStream.h"

#include "engine/backend/sdl/MediaLibraries.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::unique_ptr<AudioStream> AudioStream::open(const std::string& path, int sampleRate,
                                               int channels, std::string& error) {
    std::unique_ptr<AudioStream> s(new AudioStream());
    s->rate = sampleRate;
    s->channelCount = channels;
    if (!s->decoder.open(path, MediaDecoder::Track::SOUND, error)) return nullptr;
    const MediaLibraries* av = s->decoder.libraries();
    AVCodecContext* codec = s->decoder.codec();
    // Some files give a channel count without saying which channels they are. The resampler needs
    // a definite layout, so the usual one for that count is put in, taking at least one channel.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || codec->ch_layout.nb_channels == 0) {
        int n = std::max(1, codec->ch_layout.nb_channels);
        av->av_channel_layout_uninit(&codec->ch_layout);
        av->av_channel_layout_default(&codec->ch_layout, n);
    }
    AVChannelLayout outLayout;
    av->av_channel_layout_default(&outLayout, channels);
    int rc = av->swr_alloc_set_opts2(&s->resampler, &outLayout, AV_SAMPLE_FMT_S16, sampleRate,
                                     &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0,
                                     nullptr);
    // The resampler has its own copy of the layout by now.
    av->av_channel_layout_uninit(&outLayout);
    // Setting the options only allocates the resampler; it converts nothing until swr_init
    // succeeds.
    if (rc < 0 || av->swr_init(s->resampler) < 0) {
        error = "cannot convert its sound to the mixer's format";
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
        // Room for a full chunk is added first, then cut back to what was read. A track of 10000
        // frames arrives as 4096, 4096 and 1808, and the short one ends the loop; one of exactly
        // 8192 needs a third read that gives 0.
        sound.samples.resize(at + std::size_t(chunk) * channels);
        int got = s->read(sound.samples.data() + at, chunk);
        sound.samples.resize(at + std::size_t(got) * channels);
        if (got < chunk) break;
    }
    // Broken data also ends in a short read, so without this a damaged file would pass as a
    // shorter sound.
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
    // Runs before the decoder member is destroyed, while its library table can still be reached.
    // The table is null if the libraries were never opened, and then there is no resampler either.
    if (const MediaLibraries* av = decoder.libraries()) av->swr_free(&resampler);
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
        // Positions and sizes in pending count single samples, the request counts frames: 2048
        // samples left in stereo are 1024 frames.
        std::size_t available = (pending.size() - pendingPos) / channelCount;
        std::size_t take = std::min<std::size_t>(available, std::size_t(frames - written));
        std::memcpy(out + std::size_t(written) * channelCount, pending.data() + pendingPos,
                    take * channelCount * sizeof(int16_t));
        pendingPos += take * channelCount;
        written += int(take);
    }
    return written;
}

// Decodes until pending holds something. Returns false when nothing more can be had, either at the
// end or on an error noted in problem.
bool AudioStream::decodeMore() {
    for (;;) {
        int rc = decoder.receive();
        if (rc == 0) {
            bool ok = convert(decoder.frame());
            decoder.libraries()->av_frame_unref(decoder.frame());
            if (!ok) return false;
            // The resampler may take in a frame and give nothing out yet, so an empty result means
            // decoding the next one.
            if (!pending.empty()) return true;
            continue;
        }
        if (rc == AVERROR_EOF) {
            // What the resampler still holds.
            if (!convert(nullptr)) return false;
            // The tail just flushed may still be waiting in pending; read hands it out first and
            // stops at its next refill.
            finished = true;
            return !pending.empty();
        }
        problem = "broken sound data (" + MediaDecoder::describe(rc) + ")";
        finished = true;
        return false;
    }
}

bool AudioStream::convert(const AVFrame* in) {
    const MediaLibraries* av = decoder.libraries();
    // An upper bound that counts samples the resampler already holds; the buffer is trimmed to the
    // real count after the conversion.
    int capacity = av->swr_get_out_samples(resampler, in != nullptr ? in->nb_samples : 0);
    if (capacity <= 0) return true;
    pending.resize(std::size_t(capacity) * channelCount);
    // Packed 16-bit output has a single plane whatever the channel count, so one pointer is
    // enough.
    auto* outPlane = reinterpret_cast<uint8_t*>(pending.data());
    int got =
        av->swr_convert(resampler, &outPlane, capacity,
                        in != nullptr ? const_cast<const uint8_t**>(in->extended_data) : nullptr,
                        in != nullptr ? in->nb_samples : 0);
    if (got < 0) {
        problem = "cannot convert its sound (" + MediaDecoder::describe(got) + ")";
        pending.clear();
        return false;
    }
    pending.resize(std::size_t(got) * channelCount);
    pendingPos = 0;
    return true;
}

bool AudioStream::rewind() {
    if (!decoder.rewind()) return false;
    const MediaLibraries* av = decoder.libraries();
    // Drop what the resampler buffered from the end, so the loop starts clean.
    av->swr_close(resampler);
    // Closing keeps the options set in open, so initialising again is all it takes to use it once
    // more.
    if (av->swr_init(resampler) < 0) return false;
    pending.clear();
    pendingPos = 0;
    finished = false;
    return true;
}

} // namespace engine
