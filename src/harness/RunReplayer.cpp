/*
 * Feeds a recording's inputs back by frame number. beforeFrame first ends a video that is being
 * held, then sends the inputs that are due, touches through the event dispatcher and host events
 * through the application, while `next` marks where to go on. This relies on the inputs being in
 * frame order, which Recording::parse checks.
 */
#include "harness/RunReplayer.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"

#include <map>
#include <string>
#include <utility>

RunReplayer::RunReplayer(Recording played, engine::Application& application)
    : recording(std::move(played)), app(application) {}

void RunReplayer::holdVideo(std::function<void()> endVideo) {
    videoToEnd = std::move(endVideo);
}

// videoToEnd is emptied before the call, so if ending one video asks for another, the new one is
// kept for the next frame.
void RunReplayer::beforeFrame() {
    // The window ends a video before it reads the input that comes after it.
    if (videoToEnd) std::exchange(videoToEnd, nullptr)();
    engine::Director* director = engine::Director::getInstance();
    long frame = static_cast<long>(director->getTotalFrames());
    engine::EventDispatcher* events = director->getEventDispatcher();
    // With inputs at frames 212, 212 and 480, the call at frame 212 sends the first two in order
    // and stops at the third.
    for (; next < recording.inputs.size() && recording.inputs[next].frame <= frame; ++next) {
        const Recording::Input& input = recording.inputs[next];
        switch (input.kind) {
        case Recording::Kind::BEGAN:
            events->dispatchTouch(engine::TouchPhase::BEGAN, input.at, input.touchId);
            break;
        case Recording::Kind::MOVED:
            events->dispatchTouch(engine::TouchPhase::MOVED, input.at, input.touchId);
            break;
        case Recording::Kind::ENDED:
            events->dispatchTouch(engine::TouchPhase::ENDED, input.at, input.touchId);
            break;
        case Recording::Kind::CANCELLED:
            events->dispatchTouch(engine::TouchPhase::CANCELLED, input.at, input.touchId);
            break;
        case Recording::Kind::BACK_PRESSED:
            app.applicationBackPressed();
            break;
        case Recording::Kind::ENTER_BACKGROUND:
            app.applicationDidEnterBackground();
            break;
        case Recording::Kind::ENTER_FOREGROUND:
            app.applicationWillEnterForeground();
            break;
        }
    }
}

void RunReplayer::restoreSave(const nlohmann::json& save) {
    std::map<std::string, engine::UserDefault::Value> values;
    // The JSON object is iterated in key order, as the map is, so the hint at the end spares a
    // search. get<int> and get<float> depend on the ranges readHeader checked.
    for (auto it = save.begin(); it != save.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_boolean())
            values.emplace_hint(values.end(), it.key(), v.get<bool>());
        else if (v.is_number_integer())
            values.emplace_hint(values.end(), it.key(), v.get<int>());
        else if (v.is_number_float())
            values.emplace_hint(values.end(), it.key(), v.get<float>());
    }
    engine::UserDefault::getInstance()->replaceValues(std::move(values));
}
