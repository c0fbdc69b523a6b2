/*
 * Leaves a pencil beside the shack when its animation ends, then lets MenuElement finish. The
 * pencil joins the shack's parent, so its place is the shack's own position plus the offset.
 */
#include "menus/GunShackEntryAnimation.h"

#include "menus/PencilOverlay.h"

GunShackEntryAnimation* GunShackEntryAnimation::create() {
    return engine::createAutoreleased<GunShackEntryAnimation>();
}

void GunShackEntryAnimation::animationEnd() {
    if (engine::Node* parent = getParent()) {
        if (PencilOverlay* pencil = PencilOverlay::create()) {
            pencil->setPosition(getPosition() + pencilOffset);
            parent->addChild(pencil, pencilZOrder);
            pencil->postConstruct();
        }
    }
    MenuElement::animationEnd();
}
