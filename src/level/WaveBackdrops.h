#pragma once

#include <vector>

class GameArea;
class GameObject;
class ParallaxBackground;

// A still backdrop far behind a wave's scenery, anchored at its top-left corner; it slides by a
// thirtieth of the scroll. Listed for its postConstruct at the end of the wave's set-up.
ParallaxBackground* addBackdrop(GameArea& area, const char* sheet, const char* frame, float x,
                                float y, std::vector<GameObject*>& lateSetUp);

// The ruined skyline of zone 4, two copies wide so that no edge shows while it slides.
void addRuinedCity(GameArea& area, std::vector<GameObject*>& lateSetUp);
// The same skyline standing still, behind an endless run.
void addStillRuinedCity(GameArea& area, std::vector<GameObject*>& lateSetUp);
