#pragma once

#include <string>

// Shares a survival score as a short message through the host.
class TweetManager {
public:
    static TweetManager* getInstance();

    bool canTweet() const { return true; }
    void tweetScore(float score, int difficulty);
    // "I just scored 123.45m in Medium Survival in #Purrzap!"
    static std::string shareText(float score, int difficulty);

    // Screenshots are not attached; the host gets an empty file name.
    void takeSurvivalScreenshot() {}
    void clearSurvivalScreenshot() {}
    void screenshotCaptured(bool, const std::string&) {}

    static inline std::string survivalScreenshotFilename;
    // Set by the host when a share went through; the death screen reads and clears it.
    static inline bool successfulTweet = false;
    // Set by the host when the share was a copy on the clipboard (no share sheet): the death
    // screen says so on screen, then clears it.
    static inline bool copiedToClipboard = false;

private:
    TweetManager() = default;

    // Made on first use, kept for the life of the process.
    static inline TweetManager* instance = nullptr;
};
