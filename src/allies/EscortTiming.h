#pragma once

// The pace of an escort's fire: the delay between two shots of a burst or volley, the wait
// between bursts (for a heavy ally, its cooldown) and the shots a burst holds.
struct EscortTiming {
    float delayBetweenShot = 0;
    float delayBetweenClip = 0;
    int bulletsPerClip = 0;
};
