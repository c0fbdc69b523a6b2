#pragma once

#include "Canvas.h"
#include "Manifest.h"

#include <map>
#include <string>
#include <vector>

// The splash and the story videos, each a short scene played out with the game's own art: a
// zone's street going by (its buildings and floor from the zone's sheets), Tom, the cats and the
// bosses animating as they do in play, and the moment's words over it.
namespace Cutscene {

// Someone or something on the screen for a while: a frame set of a sheet, moving in a straight
// line from (x0, y0) to (x1, y1) between t0 and t1 (seconds), shown only between them.
struct Actor {
    const char* sheet;
    const char* frames;
    float t0, t1;
    float x0, y0, x1, y1;
    float fps = 10;
    // Plays its frames once and holds the last; else loops.
    bool once = false;
    // Faces the other way (the art faces right; cats and bosses face left already).
    bool mirrored = false;
};

// Words on a dark band across the screen, from t0 to t1, their middle `y` points up.
struct Caption {
    const char* text;
    float t0, t1;
    float y;
    int size = 14;
};

struct Scene {
    const char* video; // the file's base name, "cutscene_3"
    float seconds;
    const char* sky;     // palette colour behind everything
    const char* street;  // sheet the buildings come from; nullptr: no street
    const char* floor;   // sheet whose floor frames make the ground; nullptr: the street's
    const char* skyline; // "sheet/frame" of a far backdrop that scrolls slower; may be nullptr
    float scroll;        // points per second the street moves left
    std::vector<Actor> actors;
    std::vector<Caption> captions;
};

// Every video's scene, by video base name.
const std::vector<Scene>& scenes();
const Scene* find(const std::string& video);

// Paints the frames of one scene; one composer per video, used from one thread.
class Composer {
public:
    static constexpr int width = 320;
    static constexpr int height = 180;
    static constexpr int fps = 15;
    // Sent twice the design size: each point a 2 by 2 block.
    static constexpr int scale = 2;
    // Bump when a scene or the way scenes are drawn changes, so the videos are made again.
    static constexpr int recipeVersion = 1;

    Composer(const Manifest& manifest, const Scene& scene);
    int frameCount() const;
    Canvas frame(int index);
    // A short text that changes whenever the scene's pictures do.
    std::string fingerprint();

private:
    const Canvas& picture(const std::string& sheet, const std::string& frames, int index);
    const FrameEntry* entry(const std::string& sheet, const std::string& frames) const;
    void drawStreet(Canvas& c, float t);
    std::string sheetOf(const FrameEntry* f) const;

    const Manifest& manifest;
    const Scene& scene;
    std::map<std::string, Canvas> painted;
    // The street's pieces in order, and the ground's tiles.
    std::vector<const FrameEntry*> buildings;
    std::vector<const FrameEntry*> tiles;
};

} // namespace Cutscene
