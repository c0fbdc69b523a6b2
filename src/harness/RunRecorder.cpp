#include "harness/RunRecorder.h"

#include "app/GameApplication.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

#include <cstdio>
#include <string>
#include <utility>
#include <variant>

RunRecorder::RunRecorder(Recording header) : recording(std::move(header)) {
    recording.build = Recording::thisBuild();
    recording.inputs.clear();
    // Room for some minutes of play up front, so that a recorded frame seldom allocates.
    recording.inputs.reserve(16384);
}

void RunRecorder::attach(GameApplication& app) {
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
    recording.frames = 0;
    running.open(path, std::ios::binary | std::ios::trunc);
    if (!running) {
        std::fprintf(stderr, "purrzap: cannot write the recording to %s\n", path.c_str());
        return false;
    }
    return true;
}

bool RunRecorder::finish(long frames) {
    running.close();
    recording.frames = frames < 1 ? 1 : frames;
    std::string error;
    if (!engine::FileUtils::writeFile(path, recording.toText(), error)) {
        std::fprintf(stderr, "purrzap: cannot write the recording to %s (%s)\n", path.c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

nlohmann::ordered_json RunRecorder::saveFromStore() {
    nlohmann::ordered_json save = nlohmann::ordered_json::object();
    for (const auto& entry : engine::UserDefault::getInstance()->getValues()) {
        const std::string& key = entry.first;
        std::visit([&save, &key](auto v) { save[key] = v; }, entry.second);
    }
    return save;
}
