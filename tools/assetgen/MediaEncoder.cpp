/*
 * Queues encoding jobs and runs them on several threads, each job driving the ffmpeg command
 * through a shell. Adding a sound or a video only stores a closure; nothing is made until the
 * queue is run, and each closure returns an empty string on success or one line saying what
 * failed. A job writes to a ".part" file, renames it to its final name and then stores the recipe
 * key under .cache, so a key on disk stands for a finished file. Callers can compare that key
 * first to decide whether a job is needed.
 */
#include "MediaEncoder.h"

#include "Shell.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Writes mono 16-bit PCM. Numbers go out in the machine's own byte order, which matches WAV's only
// on a little-endian host.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts all that follows it: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data header make 36. Ten samples add 20, giving 56.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : samples) {
        // Clamping comes first because a value beyond 1 would not fit 16 bits: 1.5 becomes 32767,
        // while 0.5 becomes 16383 after truncation.
        int v = int(std::max(-1.0f, std::min(1.0f, s)) * 32767);
        u16(uint16_t(int16_t(v)));
    }
    return bool(out);
}

// The sound of an encoded file as the game will hear it: mono floats at `rate`.
std::vector<float> decodeMono(const std::string& path, int rate) {
    std::vector<float> out;
    std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -i " + shellQuoted(path) +
                      " -f f32le -ac 1 -ar " + std::to_string(rate) + " - 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    float buffer[4096];
    size_t n;
    while ((n = fread(buffer, sizeof(float), 4096, p)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    // A failed decode may have delivered part of the sound; dropping it lets the caller take an
    // empty result as failure.
    if (pclose(p) != 0) out.clear();
    return out;
}

} // namespace

// At least one job is forced, since with no worker the queue would be dropped and still count as
// success. Creating the cache folder also creates the output folder above it.
MediaEncoder::MediaEncoder(std::string dir, int jobCount)
    : outDir(std::move(dir)), jobs(std::max(1, jobCount)) {
    fs::create_directories(outDir + "/.cache");
}

bool MediaEncoder::checkTools(std::string& error) {
    FILE* p = popen("ffmpeg -hide_banner -encoders 2>/dev/null", "r");
    if (!p) {
        error = "ffmpeg: cannot be started (install the Debian package ffmpeg)";
        return false;
    }
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
        text.append(buffer, n);
    // popen starts a shell, which succeeds even when ffmpeg is absent; the missing command shows
    // only in this exit status.
    int status = pclose(p);
    if (status != 0 || text.empty()) {
        error = "ffmpeg: not found (install the Debian package ffmpeg)";
        return false;
    }
    // The blanks around the name keep a longer encoder name that merely contains it from matching.
    if (text.find(" aac ") == std::string::npos) {
        error = "ffmpeg: has no AAC encoder";
        return false;
    }
    if (text.find("libx264") == std::string::npos) {
        error = "ffmpeg: has no libx264 encoder";
        return false;
    }
    return true;
}

// Only the first line of the stored key is compared, so a key must not contain a line break. The
// size is asked for last because file_size throws on a missing file.
bool MediaEncoder::upToDate(const std::string& file, const std::string& key) const {
    std::ifstream in(outDir + "/.cache/" + file + ".key");
    std::string stored;
    std::getline(in, stored);
    return stored == key && fs::exists(outDir + "/" + file) &&
           fs::file_size(outDir + "/" + file) > 0;
}

void MediaEncoder::remember(const std::string& file, const std::string& key) const {
    std::ofstream(outDir + "/.cache/" + file + ".key") << key << "\n";
}

void MediaEncoder::addSound(const std::string& file, const std::string& key, SoundMaker make,
                            int rate, SoundFormat format, std::vector<std::string> copies) {
    // Everything but the encoder itself is captured by value, because the job runs after this call
    // has returned; the encoder must outlive its queue.
    tasks.push_back([this, file, key, make = std::move(make), rate, format,
                     copies = std::move(copies)]() -> std::string {
        std::string target = outDir + "/" + file;
        std::string wav = outDir + "/.cache/" + file + ".wav";
        std::vector<float> decoded;
        // The maker must return samples on the first call, as only an encode creates the ".part"
        // file. If it corrects once and is then content, two encodes are made and the third call
        // ends the loop. After the last permitted attempt the encoding is kept without asking
        // again.
        for (int attempt = 0; attempt < maxSoundAttempts; ++attempt) {
            std::vector<float> samples;
            try {
                samples = make(attempt == 0 ? nullptr : &decoded);
            } catch (const std::runtime_error& e) {
                return file + ": " + e.what();
            }
            if (samples.empty()) break; // the last encoding is right
            if (!writeWav(wav, samples, rate)) return wav + ": cannot be written";
            // No encoder name or date in the file, so the same sound always gives the same bytes.
            std::string cmd =
                "ffmpeg -nostdin -hide_banner -loglevel error -y -i " + shellQuoted(wav) +
                " -c:a aac -ac 1 -ar " + std::to_string(format.sampleRate) + " -b:a " +
                std::to_string(format.bitrate) + " -cutoff " + std::to_string(format.cutoff) +
                " -map_metadata -1 -fflags +bitexact -flags:a +bitexact -f mp4 " +
                shellQuoted(target + ".part") + " 2>&1";
            int status = std::system(cmd.c_str());
            fs::remove(wav);
            if (status != 0) return file + ": ffmpeg failed to encode it";
            decoded = decodeMono(target + ".part", format.sampleRate);
            if (decoded.empty()) return file + ": ffmpeg cannot read back what it wrote";
        }
        std::error_code ec;
        // The copies are finished before the main file, so its key is stored only once every copy
        // is in place; a failed copy leaves the main file's key unwritten.
        for (const std::string& copy : copies) {
            fs::copy_file(target + ".part", outDir + "/" + copy + ".part",
                          fs::copy_options::overwrite_existing, ec);
            if (ec) return copy + ": cannot be written";
            fs::rename(outDir + "/" + copy + ".part", outDir + "/" + copy);
            remember(copy, key);
        }
        fs::rename(target + ".part", target);
        remember(file, key);
        return "";
    });
}

void MediaEncoder::addVideo(const std::string& file, const std::string& key, int count,
                            std::function<Canvas(int)> frame, int fps, int scale) {
    tasks.push_back(
        [this, file, key, count, frame = std::move(frame), fps, scale]() -> std::string {
            if (count < 1) return file + ": no frames";
            // Painted ahead of the loop because raw video carries no header, so ffmpeg must be
            // told the size on its command line. The loop reuses it as frame 0.
            Canvas first = frame(0);
            std::string target = outDir + "/" + file;
            // Scaled up by a whole factor with no smoothing, so that each point is a block of
            // pixels whose 2 by 2 halves share one colour sample; pixel art compresses well when
            // told so, and the long gap between key frames suits a picture that mostly scrolls.
            std::ostringstream cmd;
            // The key frame interval is ten seconds' worth of frames: at 30 frames a second, 300.
            cmd << "ffmpeg -nostdin -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgba -s "
                << first.width() << "x" << first.height() << " -r " << fps << " -i - -vf scale=iw*"
                << scale << ":ih*" << scale << ":flags=neighbor,format=yuv420p -sws_flags neighbor "
                << videoSettings << " -g " << fps * 10 << " -an -f mp4 "
                << shellQuoted(target + ".part");
            FILE* pipe = popen(cmd.str().c_str(), "w");
            if (!pipe) return file + ": ffmpeg cannot be started";
            for (int i = 0; i < count; ++i) {
                // Each frame must have the size of the first, because ffmpeg cuts the byte stream
                // into pictures by that size alone.
                std::vector<uint8_t> rgba = (i == 0 ? first : frame(i)).topDownRgba();
                fwrite(rgba.data(), 1, rgba.size(), pipe);
            }
            // Closing the pipe is what tells ffmpeg the video has ended; pclose then waits for it,
            // so the file is complete before the rename.
            if (pclose(pipe) != 0) return file + ": ffmpeg failed to encode it";
            fs::rename(target + ".part", target);
            remember(file, key);
            return "";
        });
}

bool MediaEncoder::run(std::string& error) {
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::string firstError;
    auto worker = [&]() {
        // The atomic increment gives each index to one worker. With three tasks and two workers,
        // they take 0 and 1, one takes 2, and then 3 and 4 end the loops.
        for (size_t i = next++; i < tasks.size(); i = next++) {
            std::string result = tasks[i]();
            if (!result.empty()) {
                std::lock_guard<std::mutex> guard(lock);
                // Keeps the failure that happened first in time, which need not be the first
                // queued; the remaining tasks still run.
                if (firstError.empty()) firstError = result;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(worker);
    // All workers must be joined before the error is read without the lock and the tasks are
    // cleared.
    for (auto& t : threads)
        t.join();
    tasks.clear();
    error = firstError;
    return firstError.empty();
}
