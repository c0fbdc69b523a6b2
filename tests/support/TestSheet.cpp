/*
 * Draws each animation as one row of solid grey frames, saves the picture as a PNG, and writes a
 * property list with each frame's place and size in it. The two passes over the animations must
 * agree: the first adds up the sheet's size, the second fills the rows. The folder joins the
 * search path only if neither file reported an error.
 */
#include "support/TestSheet.h"

#include "engine/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace TestSheet {

bool write(const std::string& folder, const std::string& sheet,
           const std::vector<Animation>& animations) {
    std::filesystem::create_directories(folder);
    int width = 0;
    int height = 0;
    // The widest row sets the width and the heights add up: 4 frames of 16x16 and 2 of 24x24 need
    // 64 by 40.
    for (const Animation& a : animations) {
        width = std::max(width, a.width * a.frameCount);
        height += a.height;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    std::string frames;
    int y = 0;
    for (const Animation& a : animations) {
        for (int n = 1; n <= a.frameCount; ++n) {
            SDL_Rect r{(n - 1) * a.width, y, a.width, a.height};
            // Grey stops at 255, so frame 25 is 250 but frames from 26 on look the same.
            Uint8 grey = static_cast<Uint8>(std::min(255, n * 10));
            SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, grey, grey, grey, 255));
            frames += "<key>" + a.baseName + std::to_string(n) + "</key><dict>" +
                      "<key>frame</key><string>{{" + std::to_string(r.x) + "," +
                      std::to_string(r.y) + "},{" + std::to_string(a.width) + "," +
                      std::to_string(a.height) + "}}</string>" +
                      "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>" +
                      "<key>sourceSize</key><string>{" + std::to_string(a.width) + "," +
                      std::to_string(a.height) + "}</string></dict>";
        }
        y += a.height;
    }
    bool ok = IMG_SavePNG(surface, (folder + "/" + sheet + ".png").c_str()) == 0;
    SDL_FreeSurface(surface);
    std::ofstream plist(folder + "/" + sheet + ".plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
          << "<key>frames</key><dict>" << frames << "</dict>"
          << "<key>metadata</key><dict><key>format</key><integer>2</integer>"
          << "<key>textureFileName</key><string>" << sheet << ".png</string></dict>"
          << "</dict></plist>\n";
    if (!ok || !plist) return false;
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    return true;
}

} // namespace TestSheet
