#pragma once

#include <cstdint>
#include <string>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    Rgba darker(int percent = 30) const;
    Rgba lighter(int percent = 30) const;
    Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

// The one small palette all placeholder art is drawn from: street colours muted, cats warm,
// HUD white on dark.
class Palette {
public:
    // A named colour; unknown names give magenta so a typo shows.
    static Rgba get(const std::string& name);
    static Rgba outline() { return get("outline"); }
    static const Rgba transparent;
};
