#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/FontFace.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// A label's picture is made this much wider and taller than its text needs, so that text that
// grows a little (a score gaining a digit) is drawn into the same picture.
constexpr int pictureRoom = 32;

int roomFor(int pixels) {
    return (pixels + pictureRoom - 1) / pictureRoom * pictureRoom;
}

} // namespace

struct Label::Rendered {
    // A line: a stretch of the text, and its width in the font's pixels.
    struct Line {
        std::size_t start = 0;
        std::size_t end = 0;
        int width = 0;
    };
    std::vector<Line> lines;
    int lineSkip = 0;
    // Points per pixel of the font: a whole number, so a pixel font stays crisp.
    int multiple = 1;
    FontFace* face = nullptr;
    // White text in the top left corner of a picture kept for the next text that fits in it;
    // the colour is applied when drawing.
    Texture* texture = nullptr;
    bool stale = true;

    ~Rendered() { dropTexture(); }
    void dropTexture() {
        if (texture != nullptr) texture->release();
        texture = nullptr;
    }
};

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            TextHAlignment alignment, float maxLineWidth) {
    return createAutoreleased<Label>(text, fontFile, fontSize, alignment, maxLineWidth);
}

bool Label::init(const std::string& t, const std::string& font, float size, TextHAlignment align,
                 float maxWidth) {
    text = t;
    fontFile = font;
    fontSize = size;
    alignment = align;
    maxLineWidth = maxWidth;
    rendered = new Rendered;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    relayout();
    return true;
}

Label::~Label() {
    delete rendered;
}

void Label::setString(const std::string& t) {
    if (t == text) return;
    text = t;
    relayout();
}

// The glyphs are white and tinted when drawn, so a new colour needs no new picture.
void Label::setTextColor(Color4B c) {
    textColor = c;
}

void Label::setAlignment(TextHAlignment a) {
    if (a == alignment) return;
    alignment = a;
    rendered->stale = true;
}

void Label::setMaxLineWidth(float width) {
    if (width == maxLineWidth) return;
    maxLineWidth = width;
    relayout();
}

// Splits at newlines, then fills each line greedily with whole words up to `maxWidth` (0: no
// limit). A word wider than the limit gets a line of its own. Every line is a stretch of the text,
// so nothing is copied.
void Label::wrap(float maxWidth) {
    Rendered& r = *rendered;
    std::string_view all(text);
    auto width = [&r, &all](std::size_t start, std::size_t end) {
        return r.face->lineWidth(all.substr(start, end - start));
    };
    std::size_t start = 0;
    while (true) {
        std::size_t end = std::min(all.find('\n', start), all.size());
        if (maxWidth <= 0) {
            r.lines.push_back({start, end, width(start, end)});
        } else {
            // The line so far, empty when lineStart == lineEnd.
            std::size_t lineStart = start;
            std::size_t lineEnd = start;
            std::size_t pos = start;
            while (true) {
                std::size_t space = all.find(' ', pos);
                std::size_t wordEnd = space < end ? space : end;
                bool lineEmpty = lineStart == lineEnd;
                std::size_t candidateStart = lineEmpty ? pos : lineStart;
                if (!lineEmpty && static_cast<float>(width(candidateStart, wordEnd)) > maxWidth) {
                    r.lines.push_back({lineStart, lineEnd, 0});
                    lineStart = pos;
                } else {
                    lineStart = candidateStart;
                }
                lineEnd = wordEnd;
                if (wordEnd == end) break;
                pos = wordEnd + 1;
            }
            r.lines.push_back({lineStart, lineEnd, 0});
        }
        if (end == all.size()) break;
        start = end + 1;
    }
    for (Rendered::Line& line : r.lines)
        line.width = width(line.start, line.end);
}

void Label::relayout() {
    Rendered& r = *rendered;
    r.stale = true;
    r.lines.clear();
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    r.multiple = 1;
    // A pixel font is rendered at its own size and drawn at a whole multiple of it: scaling
    // pixels up by a whole number is the one scaling that keeps them whole.
    if (int grid = Director::getInstance()->getTextPixelGrid(); grid > 0) {
        r.multiple = std::max(1, (pixelSize + grid / 2) / grid);
        pixelSize = grid;
    }
    r.face = FontFace::get(fontFile, pixelSize);
    if (r.face == nullptr || text.empty()) {
        setContentSize(Size());
        return;
    }
    r.lineSkip = r.face->lineSkip();
    wrap(maxLineWidth / static_cast<float>(r.multiple));
    int widest = 0;
    for (const Rendered::Line& line : r.lines)
        widest = std::max(widest, line.width);
    setContentSize(
        Size(static_cast<float>(widest * r.multiple),
             static_cast<float>(r.lineSkip * static_cast<int>(r.lines.size()) * r.multiple)));
}

void Label::drawText(int w, int h) {
    Rendered& r = *rendered;
    SDL_Surface* canvas = r.texture != nullptr ? r.texture->pixelsToDrawOn() : nullptr;
    bool fresh = canvas == nullptr || canvas->w < w || canvas->h < h;
    if (fresh) {
        r.dropTexture();
        canvas =
            SDL_CreateRGBSurfaceWithFormat(0, roomFor(w), roomFor(h), 32, SDL_PIXELFORMAT_RGBA32);
        if (canvas == nullptr) return;
    }
    SDL_Rect used{0, 0, w, h};
    SDL_FillRect(canvas, &used, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    int lineWidthLimit = w / r.multiple;
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const Rendered::Line& line = r.lines[i];
        if (line.start == line.end) continue;
        int x = 0;
        if (alignment == TextHAlignment::CENTER) x = (lineWidthLimit - line.width) / 2;
        if (alignment == TextHAlignment::RIGHT) x = lineWidthLimit - line.width;
        int y = static_cast<int>(i) * r.lineSkip;
        r.face->drawLine(std::string_view(text).substr(line.start, line.end - line.start),
                         static_cast<uint32_t*>(canvas->pixels), canvas->pitch, w, h,
                         x * r.multiple, y * r.multiple, r.multiple);
    }
    if (fresh) {
        r.texture = Texture::createWithSurface(canvas, "label");
        if (r.texture != nullptr) r.texture->retain();
    } else {
        r.texture->pixelsChanged();
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Rendered& r = *rendered;
    Size size = getContentSize();
    if (r.face == nullptr || size.width <= 0 || size.height <= 0) return;
    if (r.stale) {
        r.stale = false;
        drawText(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    if (r.texture == nullptr) return;
    Renderer::Quad quad;
    quad.texture = r.texture;
    quad.source = Rect(0, 0, size.width, size.height);
    quad.width = size.width;
    quad.height = size.height;
    const Color3B& tint = getColor();
    quad.color = {static_cast<uint8_t>(textColor.r * tint.r / 255),
                  static_cast<uint8_t>(textColor.g * tint.g / 255),
                  static_cast<uint8_t>(textColor.b * tint.b / 255)};
    quad.opacity = static_cast<uint8_t>(textColor.a * getOpacity() / 255);
    renderer.drawQuad(quad, nodeToWorld);
}

} // namespace engine
