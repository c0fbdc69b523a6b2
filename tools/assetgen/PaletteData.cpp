/*
 * Holds the named colours that pictures are painted with and derives lighter and darker tones from
 * them. Callers look a colour up by name and then shade the copy they get, so the table itself
 * never changes. Shading leaves alpha as it was.
 */
#include "Palette.h"

#include <algorithm>
#include <map>

const Rgba Palette::transparent{0, 0, 0, 0};

namespace {

const std::map<std::string, Rgba> colours = {
    {"outline", {28, 24, 40, 255}},
    {"black", {12, 12, 16, 255}},
    {"white", {246, 244, 236, 255}},
    {"lightgrey", {180, 182, 188, 255}},
    {"grey", {128, 130, 140, 255}},
    {"darkgrey", {70, 72, 84, 255}},
    {"steel", {150, 166, 182, 255}},
    {"skin", {236, 188, 150, 255}},
    {"red", {220, 52, 48, 255}},
    {"darkred", {128, 30, 36, 255}},
    {"orange", {242, 140, 40, 255}},
    {"darkorange", {196, 96, 28, 255}},
    {"yellow", {252, 214, 64, 255}},
    {"gold", {214, 170, 50, 255}},
    {"green", {84, 180, 72, 255}},
    {"darkgreen", {46, 102, 52, 255}},
    {"cyan", {96, 214, 230, 255}},
    {"teal", {40, 140, 140, 255}},
    {"blue", {60, 110, 210, 255}},
    {"darkblue", {36, 56, 120, 255}},
    {"purple", {150, 80, 190, 255}},
    {"pink", {236, 120, 170, 255}},
    {"lavender", {184, 150, 220, 255}},
    {"brown", {130, 86, 54, 255}},
    {"darkbrown", {80, 52, 36, 255}},
    {"khaki", {150, 142, 84, 255}},
    {"cream", {232, 218, 180, 255}},
    // The cats' own: warm and saturated, used by nothing else.
    {"catginger", {255, 122, 18, 255}},
    {"catlemon", {255, 238, 36, 255}},
    {"catcrimson", {176, 18, 64, 255}},
    {"catscarlet", {240, 30, 96, 255}},
    // Muted street colours.
    {"brick", {128, 92, 84, 255}},
    {"stone", {150, 144, 132, 255}},
    {"slate", {96, 104, 118, 255}},
    {"moss", {104, 120, 96, 255}},
    {"sand", {170, 156, 124, 255}},
    {"asphalt", {74, 76, 82, 255}},
    {"plum", {110, 90, 110, 255}},
    {"sky", {120, 140, 160, 255}},
    {"glass", {140, 170, 190, 255}},
    {"hull", {92, 100, 112, 255}},
};

// Works in int and clamps before narrowing, so a negative percent gives 0 and a large one stops at
// 255 instead of wrapping.
uint8_t scale(uint8_t v, int percent) {
    return uint8_t(std::clamp(v * percent / 100, 0, 255));
}

} // namespace

Rgba Rgba::darker(int percent) const {
    return {scale(r, 100 - percent), scale(g, 100 - percent), scale(b, 100 - percent), a};
}

// Moves each channel by percent of its distance to 255: 180 at 30 becomes 180 + 75 * 30 / 100 =
// 202. Percent has to stay within 0 to 100, as nothing clamps here.
Rgba Rgba::lighter(int percent) const {
    auto up = [percent](uint8_t v) { return uint8_t(v + (255 - v) * percent / 100); };
    return {up(r), up(g), up(b), a};
}

// An unlisted name gives opaque magenta, so a typo shows up in the picture instead of stopping the
// run.
Rgba Palette::get(const std::string& name) {
    auto it = colours.find(name);
    return it == colours.end() ? Rgba{255, 0, 255, 255} : it->second;
}
