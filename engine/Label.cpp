#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Open fonts by file and pixel size, shared by every label for the whole run.
struct FontCache {
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts)
            if (font != nullptr) TTF_CloseFont(font);
        if (TTF_WasInit() != 0) TTF_Quit();
    }
};

TTF_Font* openFont(const std::string& fontFile, int pixelSize) {
    static FontCache cache;
    auto& fonts = cache.fonts;
    auto key = std::make_pair(fontFile, pixelSize);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty()) {
        FileUtils::getInstance()->reportMissing("font", fontFile);
    } else if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "purrzap: fonts cannot be used: %s\n", TTF_GetError());
    } else {
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (font == nullptr)
            FileUtils::getInstance()->reportBroken("font", fontFile, TTF_GetError());
    }
    // A font that failed stays failed; it is not retried (or reported) on every change of text.
    fonts.emplace(key, font);
    return font;
}

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Splits at newlines, then fills each line greedily with whole words up to `maxWidth` (0: no
// limit). A word wider than the limit gets a line of its own.
std::vector<std::string> wrapLines(TTF_Font* font, const std::string& text, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            std::size_t pos = 0;
            while (pos <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', pos);
                std::string word =
                    paragraph.substr(pos, space == std::string::npos ? space : space - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && static_cast<float>(textWidth(font, candidate)) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (space == std::string::npos) break;
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace

struct Label::Rendered {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int lineSkip = 0;
    // Points per pixel of the rendered text: a whole number, so a pixel font stays crisp.
    int multiple = 1;
    TTF_Font* font = nullptr;
    Texture* texture = nullptr; // white text; the colour is applied when drawing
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

void Label::relayout() {
    Rendered& r = *rendered;
    r.stale = true;
    r.lines.clear();
    r.lineWidths.clear();
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    r.multiple = 1;
    // A pixel font is rendered at its own size and drawn at a whole multiple of it: scaling
    // pixels up by a whole number is the one scaling that keeps them whole.
    if (int grid = Director::getInstance()->getTextPixelGrid(); grid > 0) {
        r.multiple = std::max(1, (pixelSize + grid / 2) / grid);
        pixelSize = grid;
    }
    r.font = openFont(fontFile, pixelSize);
    if (r.font == nullptr || text.empty()) {
        setContentSize(Size());
        return;
    }
    r.lineSkip = TTF_FontLineSkip(r.font);
    r.lines = wrapLines(r.font, text, maxLineWidth / static_cast<float>(r.multiple));
    int widest = 0;
    for (const std::string& line : r.lines) {
        r.lineWidths.push_back(textWidth(r.font, line));
        widest = std::max(widest, r.lineWidths.back());
    }
    setContentSize(
        Size(static_cast<float>(widest * r.multiple),
             static_cast<float>(r.lineSkip * static_cast<int>(r.lines.size()) * r.multiple)));
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Rendered& r = *rendered;
    Size size = getContentSize();
    if (r.font == nullptr || size.width <= 0 || size.height <= 0) return;
    if (r.stale) {
        r.dropTexture();
        r.stale = false;
        int w = static_cast<int>(size.width) / r.multiple;
        int h = static_cast<int>(size.height) / r.multiple;
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (canvas == nullptr) return;
        SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            if (r.lines[i].empty()) continue;
            // Solid rendering: one colour, no smoothing, so the pixel font stays crisp.
            SDL_Surface* line =
                TTF_RenderUTF8_Solid(r.font, r.lines[i].c_str(), {255, 255, 255, 255});
            if (line == nullptr) continue;
            int x = 0;
            if (alignment == TextHAlignment::CENTER) x = (w - r.lineWidths[i]) / 2;
            if (alignment == TextHAlignment::RIGHT) x = w - r.lineWidths[i];
            SDL_Rect at{x, static_cast<int>(i) * r.lineSkip, line->w, line->h};
            SDL_BlitSurface(line, nullptr, canvas, &at);
            SDL_FreeSurface(line);
        }
        r.texture = Texture::createWithSurface(canvas, "label");
        if (r.texture != nullptr) r.texture->retain();
    }
    if (r.texture == nullptr) return;
    Renderer::Quad quad;
    quad.texture = r.texture;
    quad.source = Rect(0, 0, size.width / static_cast<float>(r.multiple),
                       size.height / static_cast<float>(r.multiple));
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
