/*
 * Idle and death share the same eight frames; the boss freezes them when it dies.
 */
#include "enemies/boss3/Boss3.h"

const SpriteData Boss3::idleAnimation{"sprite_boss3", "boss3Idle", 8};
const SpriteData Boss3::deathAnimation{"sprite_boss3", "boss3Idle", 8};

const BossLineSet Boss3::hurtLines{"dialogue_boss3_hurt", 6};
const BossLineSet Boss3::humLines{"dialogue_boss3_hum", 3};
