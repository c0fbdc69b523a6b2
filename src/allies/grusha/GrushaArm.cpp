/*
 * Picks the arm drawing from the aim angle and starts each round at the barrel end of that
 * drawing, so the angle limits in both methods must change together.
 */
#include "allies/grusha/GrushaArm.h"

#include "player/Bullet.h"

#include <cstdlib>

const char* GrushaArm::framesFor(float a) {
    if (a < -40) return "grushaArmsUp3";
    if (a < -30) return "grushaArmsUp2";
    if (a < -15) return "grushaArmsUp1";
    if (a > 15) return "grushaArmsDown2";
    if (a > 5) return "grushaArmsDown1";
    return "grushaArms";
}

void GrushaArm::doShoot() {
    // A remainder of 0 to 19 less 5 gives whole degrees from -5 to 14.
    float spread = static_cast<float>(lrand48() % spreadRange - spreadBelow);
    Bullet* round = shootBullet(aimAngle + spread);
    if (round == nullptr) return;
    // The barrel's end on the frames for the aim; the level and lowered guns share one.
    engine::Vec2 barrel{50, 6};
    if (aimAngle < -40)
        barrel = {45, 38};
    else if (aimAngle < -30)
        barrel = {49, 31};
    else if (aimAngle < -15)
        barrel = {50, 24};
    engine::Node* area = round->getParent();
    round->setPosition(area->convertToNodeSpace(convertToWorldSpace(weapon.muzzleOffset + barrel)));
}
