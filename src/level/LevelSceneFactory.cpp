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

using Make = Level* (*)();
template <typename Scene> Level* make() {
    return Scene::create();
}

constexpr std::array<std::array<Make, 5>, 4> careerWaves = {{
    {make<Zone1Wave1Scene>, make<Zone1Wave2Scene>, make<Zone1Wave3Scene>, make<Zone1Wave4Scene>,
     make<Zone1Wave5Scene>},
    {make<Zone2Wave1Scene>, make<Zone2Wave2Scene>, make<Zone2Wave3Scene>, make<Zone2Wave4Scene>,
     make<Zone2Wave5Scene>},
    {make<Zone3Wave1Scene>, make<Zone3Wave2Scene>, make<Zone3Wave3Scene>, make<Zone3Wave4Scene>,
     make<Zone3Wave5Scene>},
    {make<Zone4Wave1Scene>, make<Zone4Wave2Scene>, make<Zone4Wave3Scene>, make<Zone4Wave4Scene>,
     make<Zone4Wave5Scene>},
}};

} // namespace

Level* LevelSceneFactory::createLevel(int zone, int wave) {
    Make maker = make<Zone1Wave1Scene>;
    if (zone == 4)
        maker = make<Zone5Wave1Scene>;
    else if (zone >= 0 && zone < 4 && wave >= 0 && wave < 5)
        maker = careerWaves[zone][wave];
    return maker();
}

engine::Scene* LevelSceneFactory::getLevelScene(int zone, int wave) {
    return Screens::sceneWithLayer(createLevel(zone, wave));
}
