#pragma once

// How a heavy escort's one volley sweeps the street: either its arm turns from startRotation
// down to lowestRotation (and, if it sweeps back, up again to returnRotation), or its aim point
// runs up and down the right of the screen between aimLow and aimHigh for a number of passes.
struct VolleyPattern {
    static constexpr int ROTATION_SWEEP = 0;
    static constexpr int AIM_SWEEP = 1;

    int kind = ROTATION_SWEEP;
    float startRotation = 45;
    // Degrees per step.
    float rotationStep = 0.7f;
    float lowestRotation = -45;
    bool sweepsBack = false;
    float returnRotation = 0;
    // Points per step.
    float aimSpeed = 0;
    float aimLow = 0;
    float aimHigh = 0;
    int passes = 1;

    static constexpr VolleyPattern rotation(float start, float step) {
        VolleyPattern p;
        p.startRotation = start;
        p.rotationStep = step;
        return p;
    }
    static constexpr VolleyPattern rotationAndBack(float start, float step, float returnTo) {
        VolleyPattern p = rotation(start, step);
        p.sweepsBack = true;
        p.returnRotation = returnTo;
        return p;
    }
    static constexpr VolleyPattern aimSweep(float speed, float low, float high, int passes) {
        VolleyPattern p;
        p.kind = AIM_SWEEP;
        p.aimSpeed = speed;
        p.aimLow = low;
        p.aimHigh = high;
        p.passes = passes;
        return p;
    }
};
