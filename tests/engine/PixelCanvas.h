#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

// A small software target to draw node trees into and read back, in game coordinates (y up).
class PixelCanvas {
public:
    explicit PixelCanvas(int width = 64, int height = 64) : w(width), h(height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        target = std::make_unique<engine::Renderer>(sdl, w, h);
    }
    ~PixelCanvas() {
        target.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    void draw(engine::Node* root) {
        target->beginFrame();
        root->visit(*target, engine::AffineTransform::IDENTITY);
        target->endFrame();
        pixels = target->readTargetPixels();
    }
    // The pixel whose lower-left corner is (x, y) in game coordinates.
    engine::Color4B at(int x, int y) const {
        return pixels[static_cast<std::size_t>((h - 1 - y) * w + x)];
    }
    // Letter of the test palette at (x, y), '.' for black, '?' for anything else.
    char letterAt(int x, int y) const {
        engine::Color4B c = at(x, y);
        if (c.r == 255 && c.g == 0 && c.b == 0) return 'R';
        if (c.r == 0 && c.g == 255 && c.b == 0) return 'G';
        if (c.r == 0 && c.g == 0 && c.b == 255) return 'B';
        if (c.r == 255 && c.g == 255 && c.b == 255) return 'W';
        if (c.r == 0 && c.g == 0 && c.b == 0) return '.';
        return '?';
    }
    engine::Renderer& renderer() { return *target; }

    // A texture from rows of letters (top row first): R, G, B, W opaque, anything else clear.
    static engine::Texture* makeTexture(const std::vector<std::string>& rows) {
        int th = static_cast<int>(rows.size()), tw = static_cast<int>(rows[0].size());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                Uint32 c = 0;
                switch (rows[y][x]) {
                case 'R':
                    c = SDL_MapRGBA(s->format, 255, 0, 0, 255);
                    break;
                case 'G':
                    c = SDL_MapRGBA(s->format, 0, 255, 0, 255);
                    break;
                case 'B':
                    c = SDL_MapRGBA(s->format, 0, 0, 255, 255);
                    break;
                case 'W':
                    c = SDL_MapRGBA(s->format, 255, 255, 255, 255);
                    break;
                default:
                    break;
                }
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = c;
            }
        return engine::Texture::createWithSurface(s, "test pattern");
    }

private:
    int w, h;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> target;
    std::vector<engine::Color4B> pixels;
};
