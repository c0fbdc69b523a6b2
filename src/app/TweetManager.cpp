/*
 * Words a survival score as a message and passes it, with the screenshot file name, to the Java
 * side's sendTweet.
 */
#include "app/TweetManager.h"

#include "engine/JavaBridge.h"

#include <cstdio>

TweetManager* TweetManager::getInstance() {
    if (instance == nullptr) instance = new TweetManager();
    return instance;
}

std::string TweetManager::shareText(float score, int difficulty) {
    // The fraction goes before the scaling, so 12345.9 reads 123.45.
    float metres = static_cast<float>(static_cast<int>(score)) / 100.0f;
    char number[64];
    std::snprintf(number, sizeof number, "%.2f", metres);
    // A difficulty other than 0 or 1 reads as Hard.
    const char* name = difficulty == 0 ? "Easy" : difficulty == 1 ? "Medium" : "Hard";
    return std::string("I just scored ") + number + "m in " + name + " Survival in #Purrzap!";
}

void TweetManager::tweetScore(float score, int difficulty) {
    engine::JavaBridge::callStaticVoidMethod(
        "AppActivity", "sendTweet", "(Ljava/lang/String;Ljava/lang/String;)V",
        {shareText(score, difficulty), survivalScreenshotFilename});
}
