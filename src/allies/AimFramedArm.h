#pragma once

#include "player/TomArmObject.h"

// An arm too big to turn: it keeps still and shows its aim by switching to the frames drawn
// for that angle, carrying on the animation where it was.
class AimFramedArm : public TomArmObject {
public:
    // Stores the angle the arm would turn to and shows its frames; the sprite does not turn.
    void facePosition(engine::Vec2 point) override;

protected:
    // The frame set drawn for an angle (of the same sheet as the weapon's arm).
    virtual const char* framesFor(float angle) = 0;
    virtual int framesPerSet() = 0;
    // Back to the level frames and a level aim.
    void resetAim();

    float aimAngle = 0;

private:
    void showFrames(const char* frames);

    // The set shown, so frames are only looked up when it changes.
    const char* shownFrames = nullptr;
};
