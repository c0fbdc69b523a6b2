/*
 * Maps a zone and wave pair, both counted from 0, to a scene class and gives back a new layer, a
 * whole scene or a music name. The public calls share one lookup, careerWave, so a pair means the
 * same wave in each of them, fallback included.
 */
#include "level/LevelSceneFactory.h"

#include "app/Screens.h"
#include "waves/zone1/wave1/Zone1Wave1Scene.h"
#include "waves/zone1/wave2/Zone1Wave2Scene.h"
#include "waves/zone1/wave3/Zone1Wave3Scene.h"
#include "waves/zone1/wave4/Zone1Wave4Scene.h"
#include "waves/zone1/wave5/Zone1Wave5Scene.h"
#include "waves/zone2/wave1/Zone2Wave1Scene.h"
#include "waves/zone2/wave2/Zone2Wave2Scene.h"
#include "waves/zone2/wave3/Zone2Wave3Scene.h"
#include "waves/zone2/wave4/Zone2Wave4Scene.h"
#include "waves/zone2/wave5/Zone2Wave5Scene.h"
#include "waves/zone3/wave1/Zone3Wave1Scene.h"
#include "waves/zone3/wave2/Zone3Wave2Scene.h"
#include "waves/zone3/wave3/Zone3Wave3Scene.h"
#include "waves/zone3/wave4/Zone3Wave4Scene.h"
#include "waves/zone3/wave5/Zone3Wave5Scene.h"
#include "waves/zone4/wave1/Zone4Wave1Scene.h"
#include "waves/zone4/wave2/Zone4Wave2Scene.h"
#include "waves/zone4/wave3/Zone4Wave3Scene.h"
#include "waves/zone4/wave4/Zone4Wave4Scene.h"
#include "waves/zone4/wave5/Zone4Wave5Scene.h"
#include "waves/zone5/wave1/Zone5Wave1Scene.h"

#include <array>

namespace {

// A wave's scene class: how to make it, and its row.
struct CareerWave {
    // A plain function pointer: the lambda in `of` captures nothing, so it converts to one and the
    // table can be constexpr.
    Level* (*make)();
    // Points at the class's static row, so a wave's row can be read without making its scene.
    const WaveSceneRow* row;
};
template <typename Scene> constexpr CareerWave of() {
    return {[]() -> Level* { return Scene::create(); }, &Scene::row};
}

// Indexed [zone][wave], so careerWaves[1][4] is Zone2Wave5Scene. The order of the entries is what
// ties a class to its pair.
constexpr std::array<std::array<CareerWave, 5>, 4> careerWaves = {{
    {of<Zone1Wave1Scene>(), of<Zone1Wave2Scene>(), of<Zone1Wave3Scene>(), of<Zone1Wave4Scene>(),
     of<Zone1Wave5Scene>()},
    {of<Zone2Wave1Scene>(), of<Zone2Wave2Scene>(), of<Zone2Wave3Scene>(), of<Zone2Wave4Scene>(),
     of<Zone2Wave5Scene>()},
    {of<Zone3Wave1Scene>(), of<Zone3Wave2Scene>(), of<Zone3Wave3Scene>(), of<Zone3Wave4Scene>(),
     of<Zone3Wave5Scene>()},
    {of<Zone4Wave1Scene>(), of<Zone4Wave2Scene>(), of<Zone4Wave3Scene>(), of<Zone4Wave4Scene>(),
     of<Zone4Wave5Scene>()},
}};

CareerWave careerWave(int zone, int wave) {
    // Comes before the range check, so the wave is ignored here: (4, 3) gives the same scene as
    // (4, 0).
    if (zone == 4) return of<Zone5Wave1Scene>();
    // std::array does not check its index, so both bounds are tested first; (2, 5) fails and falls
    // through to the default below.
    if (zone >= 0 && zone < 4 && wave >= 0 && wave < 5) return careerWaves[zone][wave];
    return of<Zone1Wave1Scene>();
}

} // namespace

Level* LevelSceneFactory::createLevel(int zone, int wave) {
    return careerWave(zone, wave).make();
}

const char* LevelSceneFactory::musicOf(int zone, int wave) {
    return careerWave(zone, wave).row->music;
}

engine::Scene* LevelSceneFactory::getLevelScene(int zone, int wave) {
    return Screens::sceneWithLayer(createLevel(zone, wave));
}
