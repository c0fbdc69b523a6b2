/*
 * Turns one sheet entry into a texture PNG and the plist that tells where each frame lies in it.
 * Frames are painted, sorted by height, packed on trial at several widths, then placed for good at
 * the smallest area. The texture is written before the plist, and a failure at either ends the
 * build with a message. Canvases count y from the bottom while placements and the plist count from
 * the top, so build converts when it draws the texture.
 */
#include "SheetBuilder.h"

#include "Painter.h"
#include "TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace {

struct Placed {
    std::string name;
    Canvas canvas;
    int x = 0, y = 0; // top-left in the texture, in image rows from the top
};

// Shelf packing: tallest first, rows left to right; returns the texture height for `width`.
int packShelves(std::vector<Placed*>& order, int width, bool commit) {
    int x = 0, y = 0, rowH = 0;
    for (Placed* p : order) {
        // One spare pixel to the right of and below each frame keeps neighbours apart, so a frame
        // 64 wide does not fit a texture of 64.
        int w = p->canvas.width() + 1, h = p->canvas.height() + 1;
        if (w > width) return -1;
        if (x + w > width) {
            y += rowH;
            x = 0;
            rowH = 0;
        }
        // Trial runs leave the positions alone. The final run repeats the same steps, so it ends
        // at the height that was measured.
        if (commit) {
            p->x = x;
            p->y = y;
        }
        x += w;
        rowH = std::max(rowH, h);
    }
    return y + rowH;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

void writePreview(const SheetEntry& sheet, const std::vector<Placed>& frames,
                  const std::string& path) {
    // One row per animation, small frames blown up so their pixels can be judged.
    const int labelW = 150, pad = 4;
    int width = labelW, height = pad;
    size_t k = 0;
    std::vector<std::pair<int, int>> rows; // scale, row height
    for (const FrameEntry& f : sheet.frames) {
        // Aims at rows of up to 64 pixels: a frame 16 high is enlarged 4 times, one 30 high twice,
        // and one 100 high gives 0, which the clamp lifts to 1.
        int scale = std::clamp(64 / std::max(1, f.height), 1, 4);
        if (f.width * scale > 700) scale = 1;
        int rowW = labelW + int(f.count) * (f.width * scale + pad);
        width = std::max(width, std::min(rowW, 4000));
        rows.push_back({scale, std::max(f.height * scale, 12) + pad});
        height += rows.back().second;
    }
    height = std::min(height, 16000);
    Canvas out(width, height);
    out.fill(Palette::get("slate").darker(40));
    int top = height - pad;
    for (size_t a = 0; a < sheet.frames.size(); ++a) {
        const FrameEntry& f = sheet.frames[a];
        auto [scale, rowH] = rows[a];
        int y = top - rowH + pad;
        TextRenderer::getInstance().drawCentred(out, f.baseName, 2, y, labelW - 4, 10,
                                                Palette::get("white"), 9);
        int x = labelW;
        for (int i = 0; i < f.count && k < frames.size(); ++i, ++k) {
            const Canvas& c = frames[k].canvas;
            // A skipped frame still advances k, which has to stay in step with the frames, or
            // later rows would show the wrong pictures.
            if (x + c.width() * scale > width) continue;
            for (int py = 0; py < c.height() * scale; ++py)
                for (int px = 0; px < c.width() * scale; ++px) {
                    bool check = ((px / 4) + (py / 4)) % 2;
                    out.set(x + px, y + py, check ? Rgba{90, 90, 100, 255} : Rgba{70, 70, 80, 255});
                    out.blend(x + px, y + py, c.at(px / scale, py / scale));
                }
            x += c.width() * scale + pad;
        }
        top -= rowH;
    }
    // A preview that cannot be saved does not fail the build.
    std::string ignored;
    SheetBuilder::savePng(out, path, ignored);
}

} // namespace

bool SheetBuilder::savePng(const Canvas& canvas, const std::string& path, std::string& error) {
    // SDL uses these bytes in place and does not copy them, so rgba has to outlive the surface.
    std::vector<uint8_t> rgba = canvas.topDownRgba();
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), canvas.width(), canvas.height(), 32,
                                           canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = path + ": cannot be written (" + IMG_GetError() + ")";
    SDL_FreeSurface(s);
    return ok;
}

bool SheetBuilder::build(const SheetEntry& sheet, const std::string& outDir, bool preview,
                         std::string& error) {
    std::vector<Placed> frames;
    for (const FrameEntry& f : sheet.frames)
        for (int i = 0; i < f.count; ++i) {
            // Names count from 1 while the painter's index counts from 0.
            Placed p{f.baseName + std::to_string(i + 1), Canvas(f.width, f.height)};
            Painter::paint(f, i, p.canvas);
            frames.push_back(std::move(p));
        }
    std::vector<Placed*> order;
    // These pointers go into frames, which must not grow or be reordered from here on.
    for (Placed& p : frames)
        order.push_back(&p);
    // Frames of equal height keep the sheet's order, so the same sheet gives the same layout.
    std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
        return a->canvas.height() > b->canvas.height();
    });
    int bestW = 0, bestH = 0;
    for (int w = 64; w <= maxTextureSize; w *= 2) {
        int h = packShelves(order, w, false);
        if (h < 0 || h > maxTextureSize) continue;
        // The strict comparison keeps the narrower width on a tie. Only widths are powers of two;
        // the height is taken as measured.
        if (!bestW || w * h < bestW * bestH) bestW = w, bestH = h;
    }
    if (!bestW) {
        error = "sheet " + sheet.name + ": frames do not fit in one 2048x2048 texture";
        return false;
    }
    packShelves(order, bestW, true);
    Canvas texture(bestW, bestH);
    // In a texture 52 high, a frame 10 high at row 41 from the top is drawn at 52 - 41 - 10 = 1.
    for (const Placed& p : frames)
        texture.draw(p.canvas, p.x, bestH - p.y - p.canvas.height());
    if (!savePng(texture, outDir + "/" + sheet.name + ".png", error)) return false;

    std::ofstream plist(outDir + "/" + sheet.name + ".plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
             "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    // Entries follow the sheet's order, not the packing order. Frames are neither trimmed nor
    // turned, so the offset is zero and the source size equals the frame's size.
    for (const Placed& p : frames) {
        int w = p.canvas.width(), h = p.canvas.height();
        plist << "        <key>" << xmlEscape(p.name) << "</key>\n        <dict>\n"
              << "            <key>frame</key>\n            <string>{{" << p.x << "," << p.y
              << "},{" << w << "," << h << "}}</string>\n"
              << "            <key>offset</key>\n            <string>{0,0}</string>\n"
              << "            <key>rotated</key>\n            <false/>\n"
              << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << w << ","
              << h << "}}</string>\n"
              << "            <key>sourceSize</key>\n            <string>{" << w << "," << h
              << "}</string>\n        </dict>\n";
    }
    plist << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
          << "        <key>format</key>\n        <integer>2</integer>\n"
          << "        <key>realTextureFileName</key>\n        <string>" << sheet.name
          << ".png</string>\n"
          << "        <key>size</key>\n        <string>{" << bestW << "," << bestH << "}</string>\n"
          << "        <key>textureFileName</key>\n        <string>" << sheet.name
          << ".png</string>\n    </dict>\n</dict>\n</plist>\n";
    // A stream stays failed once opening or writing has gone wrong, so one test after the last
    // write covers the earlier ones too.
    if (!plist) {
        error = outDir + "/" + sheet.name + ".plist: cannot be written";
        return false;
    }
    if (preview) writePreview(sheet, frames, outDir + "/preview/" + sheet.name + ".png");
    return true;
}
