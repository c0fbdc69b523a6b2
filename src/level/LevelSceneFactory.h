#pragma once

namespace engine {
class Scene;
}

// Builds the scene of a career wave.
class LevelSceneFactory {
public:
    // Zone 4 (any wave) is the final zone's wave; a pair outside the career is zone 1 wave 1.
    static engine::Scene* getLevelScene(int zone, int wave);
    // The wave's root layer alone.
    static class Level* createLevel(int zone, int wave);
    // The music the wave plays, for the same pair.
    static const char* musicOf(int zone, int wave);
};
