/*
 * Collects a run's inputs twice over: in memory, and in a file that grows with each one. The
 * observers set in attach pass touches and host events to add, which stamps them with the
 * director's frame count. open has to come before launched, and launched before the first input,
 * for the running file to begin with its header. finish then replaces that file with the whole
 * recording, now with its frame count.
 */
#include "harness/RunRecorder.h"

#include "app/GameApplication.h"

#include "engine/DecimalText.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/OneLine.h"
#include "engine/UserDefault.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

RunRecorder::RunRecorder(Recording header) : recording(std::move(header)) {
    // The build is this program's own, whatever the header passed in says, and inputs it brought
    // along are dropped.
    recording.build = Recording::thisBuild();
    recording.inputs.clear();
    // Room for some minutes of play up front, so that a recorded frame seldom allocates.
    recording.inputs.reserve(16384);
}

void RunRecorder::attach(GameApplication& app) {
    // Both observers keep a bare `this`, so the recorder must stay alive and in place for as long
    // as they can be called.
    engine::Director::getInstance()->getEventDispatcher()->setTouchObserver(
        [this](engine::TouchPhase phase, engine::Vec2 at, int touchId) {
            Recording::Kind kind = phase == engine::TouchPhase::BEGAN   ? Recording::Kind::BEGAN
                                   : phase == engine::TouchPhase::MOVED ? Recording::Kind::MOVED
                                   : phase == engine::TouchPhase::ENDED
                                       ? Recording::Kind::ENDED
                                       : Recording::Kind::CANCELLED;
            add(kind, at, touchId);
        });
    app.setHostEventObserver([this](GameApplication::HostEvent event) {
        switch (event) {
        case GameApplication::HostEvent::BACK_PRESSED:
            add(Recording::Kind::BACK_PRESSED);
            break;
        case GameApplication::HostEvent::ENTER_BACKGROUND:
            add(Recording::Kind::ENTER_BACKGROUND);
            break;
        case GameApplication::HostEvent::ENTER_FOREGROUND:
            add(Recording::Kind::ENTER_FOREGROUND);
            break;
        }
    });
}

void RunRecorder::add(Recording::Kind kind, engine::Vec2 at, int touchId) {
    long frame = static_cast<long>(engine::Director::getInstance()->getTotalFrames());
    recording.inputs.push_back({frame, kind, at, touchId});
    if (running.is_open()) running << Recording::inputLine(recording.inputs.back()) << std::flush;
}

void RunRecorder::launched(engine::Size frameSize) {
    recording.frameSize = frameSize;
    if (running.is_open()) running << recording.headerLine() << std::flush;
}

bool RunRecorder::open(const std::string& file) {
    path = file;
    // The header written at launch carries this 0, which marks the run as cut short until finish
    // writes the real count.
    recording.frames = 0;
    // Cleared first, so that the message cannot quote a reason left by an earlier call.
    errno = 0;
    running.open(path, std::ios::binary | std::ios::trunc);
    if (!running) {
        engine::sayLine("cannot write the recording to " + path +
                        (errno != 0 ? " (" + std::string(std::strerror(errno)) + ")" : ""));
        return false;
    }
    return true;
}

bool RunRecorder::finish(long frames) {
    running.close();
    // A finished run counts at least one frame, because 0 is what marks a recording as cut short.
    recording.frames = frames < 1 ? 1 : frames;
    std::string error;
    if (!engine::FileUtils::writeFile(path, recording.toText(), error)) {
        engine::sayLine("cannot write the recording to " + path + " (" + error + ")");
        return false;
    }
    return true;
}

nlohmann::json RunRecorder::saveFromStore() {
    nlohmann::json save = nlohmann::json::object();
    for (const auto& entry : engine::UserDefault::getInstance()->getValues()) {
        const std::string& key = entry.first;
        if (const float* number = std::get_if<float>(&entry.second))
            // Written with the digits the store writes, so the line is no longer than its file.
            save[key] = engine::DecimalText::asWritten(*number);
        else
            std::visit([&save, &key](auto v) { save[key] = v; }, entry.second);
    }
    return save;
}
