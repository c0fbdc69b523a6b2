#pragma once

class GameArea;
class Level;

// The play area of every wave and survival run: centred on the screen and current, with the strip
// above it covered on tall screens and the powerup bar along its bottom, both set up.
GameArea* addPlayArea(Level& level);
