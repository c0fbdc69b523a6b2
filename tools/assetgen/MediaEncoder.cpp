#include "MediaEncoder.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string quote(const std::string& path) {
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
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
        int v = int(std::max(-1.0f, std::min(1.0f, s)) * 32767);
        u16(uint16_t(int16_t(v)));
    }
    return bool(out);
}

} // namespace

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
    int status = pclose(p);
    if (status != 0 || text.empty()) {
        error = "ffmpeg: not found (install the Debian package ffmpeg)";
        return false;
    }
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

void MediaEncoder::addSound(const std::string& file, const std::string& key,
                            std::vector<float> samples, int rate) {
    tasks.push_back([this, file, key, samples = std::move(samples), rate]() -> std::string {
        std::string wav = outDir + "/.cache/" + file + ".wav";
        if (!writeWav(wav, samples, rate)) return wav + ": cannot be written";
        std::string target = outDir + "/" + file;
        std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y -i " + quote(wav) +
                          " -c:a aac -b:a 64k -f mp4 " + quote(target + ".part") + " 2>&1";
        int status = std::system(cmd.c_str());
        fs::remove(wav);
        if (status != 0) return file + ": ffmpeg failed to encode it";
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
            Canvas first = frame(0);
            std::string target = outDir + "/" + file;
            // Scaled up by a whole factor with no smoothing, so that each point is a block of
            // pixels whose 2 by 2 halves share one colour sample; pixel art compresses well when
            // told so, and the long gap between key frames suits a picture that mostly scrolls.
            std::ostringstream cmd;
            cmd << "ffmpeg -nostdin -hide_banner -loglevel error -y -f rawvideo -pix_fmt rgba -s "
                << first.width() << "x" << first.height() << " -r " << fps << " -i - -vf scale=iw*"
                << scale << ":ih*" << scale << ":flags=neighbor,format=yuv420p -sws_flags neighbor "
                << videoSettings << " -g " << fps * 10 << " -an -f mp4 " << quote(target + ".part");
            FILE* pipe = popen(cmd.str().c_str(), "w");
            if (!pipe) return file + ": ffmpeg cannot be started";
            for (int i = 0; i < count; ++i) {
                std::vector<uint8_t> rgba = (i == 0 ? first : frame(i)).topDownRgba();
                fwrite(rgba.data(), 1, rgba.size(), pipe);
            }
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
        for (size_t i = next++; i < tasks.size(); i = next++) {
            std::string result = tasks[i]();
            if (!result.empty()) {
                std::lock_guard<std::mutex> guard(lock);
                if (firstError.empty()) firstError = result;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    tasks.clear();
    error = firstError;
    return firstError.empty();
}
