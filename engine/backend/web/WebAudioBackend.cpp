/*
 * Passes the game's sound calls on to the page's audio object, one JavaScript entry point for each
 * operation. No playback state is kept here: what is playing, paused or looping is known to the
 * page alone.
 */
#include "engine/backend/web/WebAudioBackend.h"

#include <emscripten.h>

namespace engine {

namespace {
// A string crosses as an address in the program's memory, and UTF8ToString makes a JavaScript copy
// of it during the call, so the pointer from c_str() need not outlive it. Flags cross as 0 or 1
// and become booleans again with "!= 0".
EM_JS(void, webPlayMusic, (const char* path, int loop),
      { Module.purrzap.audio.playMusic(UTF8ToString(path), loop != 0); });
EM_JS(void, webStopMusic, (), { Module.purrzap.audio.stopMusic(); });
EM_JS(void, webPauseMusic, (), { Module.purrzap.audio.pauseMusic(); });
EM_JS(void, webResumeMusic, (), { Module.purrzap.audio.resumeMusic(); });
EM_JS(void, webSetMusicVolume, (float volume), { Module.purrzap.audio.setMusicVolume(volume); });
EM_JS(void, webPlayEffect, (const char* path, int loop, float pitch, float pan, float gain),
      { Module.purrzap.audio.playEffect(UTF8ToString(path), loop != 0, pitch, pan, gain); });
EM_JS(void, webStopEffects, (), { Module.purrzap.audio.stopEffects(); });
} // namespace

void WebAudioBackend::playMusic(const std::string& path, bool loop) {
    webPlayMusic(path.c_str(), loop ? 1 : 0);
}
void WebAudioBackend::stopMusic() {
    webStopMusic();
}
void WebAudioBackend::pauseMusic() {
    webPauseMusic();
}
void WebAudioBackend::resumeMusic() {
    webResumeMusic();
}
void WebAudioBackend::setMusicVolume(float volume) {
    webSetMusicVolume(volume);
}
void WebAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    webPlayEffect(path.c_str(), loop ? 1 : 0, pitch, pan, gain);
}
void WebAudioBackend::stopAllEffects() {
    webStopEffects();
}

} // namespace engine
