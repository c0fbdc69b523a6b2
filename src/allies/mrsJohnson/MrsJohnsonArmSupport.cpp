/*
 * Picks a fresh target for the hand about to release, before the base step, because a throw uses
 * the point stored by then. With no cat found, the old point stays.
 */
#include "allies/mrsJohnson/MrsJohnsonArmSupport.h"

#include "allies/EscortAim.h"
#include "enemies/Enemy.h"

void MrsJohnsonArmSupport::step(float dt) {
    // Each hand aims afresh as it lets go.
    if (leftReleaseDue() || rightReleaseDue()) {
        if (Enemy* cat = EscortAim::chooseTarget(*this)) {
            if (leftReleaseDue())
                facePosition(EscortAim::aimPoint(*cat));
            else
                facePosition(EscortAim::throughTarget(*cat, cat->getPosition()) -
                             engine::Vec2(0, secondCleaverDrop));
        }
    }
    LightEscortArm::step(dt);
}
