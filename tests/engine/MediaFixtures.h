#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Small sound and video files made with the ffmpeg command in a fresh folder, so the decoding
// tests do not depend on the asset pack.
class MediaFixtures {
public:
    MediaFixtures() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "purrzap-media-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    }
    ~MediaFixtures() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    MediaFixtures(const MediaFixtures&) = delete;
    MediaFixtures& operator=(const MediaFixtures&) = delete;

    static bool haveFfmpeg() { return std::system("ffmpeg -version >/dev/null 2>&1") == 0; }
    const std::string& dir() const { return folder; }
    std::string path(const std::string& name) const { return folder + "/" + name; }

    // A sine tone as AAC in an ".m4a"; "" when ffmpeg failed.
    std::string tone(const std::string& name, double seconds, int rate = 44100,
                     int frequency = 440) const {
        return make(name, "-f lavfi -i sine=frequency=" + std::to_string(frequency) +
                              ":sample_rate=" + std::to_string(rate) +
                              ":duration=" + std::to_string(seconds) + " -c:a aac -b:a 96k");
    }
    // A test picture, H.264 in an ".mp4", with a tone as AAC unless silent.
    std::string video(const std::string& name, double seconds, int width, int height,
                      int framesPerSecond = 25, bool sound = true) const {
        std::string d = std::to_string(seconds);
        std::string picture = "-f lavfi -i testsrc=size=" + std::to_string(width) + "x" +
                              std::to_string(height) + ":rate=" + std::to_string(framesPerSecond) +
                              ":duration=" + d;
        if (!sound) return make(name, picture + " -c:v libx264 -pix_fmt yuv420p");
        return make(name, picture + " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" +
                              d + " -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    }
    // Bytes that are no media file at all, under a media file's name.
    std::string garbage(const std::string& name) const {
        std::ofstream out(path(name), std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(char((i * 7919) & 0xff));
        return path(name);
    }
    // The first bytes of a real file: what a broken download leaves.
    std::string truncated(const std::string& source, const std::string& name,
                          std::size_t bytes) const {
        std::ifstream in(source, std::ios::binary);
        std::string head(bytes, '\0');
        in.read(head.data(), std::streamsize(bytes));
        head.resize(std::size_t(in.gcount()));
        std::ofstream(path(name), std::ios::binary) << head;
        return path(name);
    }

private:
    std::string make(const std::string& name, const std::string& args) const {
        std::string out = path(name);
        std::string command = "ffmpeg -nostdin -v error -y " + args + " '" + out + "' 2>&1";
        return std::system(command.c_str()) == 0 ? out : std::string();
    }

    std::string folder;
};
