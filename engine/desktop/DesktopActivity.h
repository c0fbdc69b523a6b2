#pragma once

#include <functional>
#include <string>

namespace engine {

class Node;

// The desktop stand-in for the host activity: answers "playVideo" and "sendTweet" through the
// JavaBridge and calls the native entries back as the phone's host would. Without a window a
// video is not shown: it ends by itself after a set number of frames, so runs can see the
// cutscene screen and what follows it.
class DesktopActivity {
public:
    static constexpr long defaultVideoFrames = 60;
    // Shows the video file in the window; whoever plays it calls `videoFinished` at its end.
    using VideoPlayback = std::function<void(const std::string& path)>;
    // Hands a score to whatever shares it; it reports back through the "tweetWasSuccessful"
    // entry itself once the share went through, and through "shareCopied" as well when the share
    // was a copy on the clipboard.
    using Sharing = std::function<void(const std::string& text)>;

    explicit DesktopActivity(long headlessVideoFrames = defaultVideoFrames);
    ~DesktopActivity();
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    // Switches from the frame count to real playback.
    void setVideoPlayback(VideoPlayback playback) { videoPlayback = std::move(playback); }
    // Replaces the clipboard copy of a shared score.
    void setSharing(Sharing share) { sharing = std::move(share); }
    // The video in progress ended (or was skipped, or could not play): tells the game.
    void videoFinished();
    bool isVideoPlaying() const { return videoPending; }

    const std::string& getLastVideo() const { return lastVideo; }
    const std::string& getLastShare() const { return lastShare; }

private:
    void playVideo(const std::string& name);
    void sendTweet(const std::string& text);
    void endAfterFrames(long frames);
    void dropTicker();

    long headlessFrames;
    VideoPlayback videoPlayback;
    Sharing sharing;
    bool videoPending = false;
    Node* ticker = nullptr;
    long framesLeft = 0;
    std::string lastVideo;
    std::string lastShare;
};

} // namespace engine
