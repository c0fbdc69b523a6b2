// Sprite throughput: 2,000 sprites from one sheet drawn through the scene graph into the software
// target, against a plain SDL loop copying the same rectangles into the same target.
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

#include "RatioReporter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int spriteCount = 2000;
constexpr int targetWidth = 320;
constexpr int targetHeight = 180;

// One sprite's copy for the plain loop: where it lies on the sheet and where it lands on the
// target, both in pixels from the top left.
struct Placed {
    SDL_Rect source;
    SDL_Rect dest;
};

// One 128x128 sheet of 64 different 16x16 frames, 2,000 sprites spread over the target.
struct Fixture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Texture* sheet = nullptr;
    engine::Node* root = nullptr;
    std::vector<Placed> placed;

    Fixture() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, targetWidth, targetHeight, 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::Renderer>(sdl, targetWidth, targetHeight);
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<Uint32*>(pixels->pixels);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Cuts see-through diagonals into every 16x16 frame: pixel (3, 4) sums to 7 and is
                // clear, (3, 5) sums to 8 and is opaque.
                bool clear = (x % 16 + y % 16) % 7 == 0;
                // The pitch counts bytes, so it is divided by 4 to step in whole Uint32 pixels.
                px[y * pixels->pitch / 4 + x] =
                    clear ? 0
                          : SDL_MapRGBA(pixels->format, static_cast<Uint8>(x * 2),
                                        static_cast<Uint8>(y * 2), 128, 255);
            }
        sheet = engine::Texture::createWithSurface(pixels, "bench sheet");
        // The fixture's own references to the sheet and the root keep both alive past the drain
        // below; the destructor gives them back.
        sheet->retain();
        root = engine::Node::create();
        root->retain();
        for (int i = 0; i < spriteCount; ++i) {
            int frame = i % 64;
            // Frames run eight to a row: frame 13 is column 5, row 1, so its rectangle starts at
            // (80, 16).
            engine::Rect rect(static_cast<float>(frame % 8 * 16),
                              static_cast<float>(frame / 8 * 16), 16, 16);
            auto* s = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(
                sheet, rect, false, engine::Vec2(), engine::Size(16, 16)));
            // The remainder keeps x in 8 to 311 and y in 8 to 171, so a 16-pixel sprite centred
            // there never crosses the target's edge.
            float x = static_cast<float>((i * 37) % (targetWidth - 16) + 8);
            float y = static_cast<float>((i * 53) % (targetHeight - 16) + 8);
            s->setPosition(x, y);
            root->addChild(s);
            // The scene counts y upwards from a sprite's centre, SDL downwards from its top left
            // corner. Sprite 10 stands at (74, 46), so its copy goes to (66, 126).
            placed.push_back(
                {{static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), 16, 16},
                 {static_cast<int>(x) - 8, targetHeight - static_cast<int>(y) - 8, 16, 16}});
        }
        engine::AutoreleasePool::getInstance().drain();
    }
    ~Fixture() {
        // The order matters: the engine's renderer goes before the SDL renderer it was built on,
        // and the surface goes last because the SDL renderer draws into it.
        root->release();
        sheet->release();
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // Forces the queued work to be done, as showing or saving a frame would.
    void finish() {
        SDL_SetRenderTarget(sdl, renderer->target());
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        // SDL may batch draw calls, and reading a pixel back makes it carry them out; without this
        // the loops could time mere queueing. The 4 is the pitch of a one-pixel row.
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        SDL_SetRenderTarget(sdl, nullptr);
        benchmark::DoNotOptimize(pixel);
    }
};

Fixture& fixture() {
    // Built on the first call, which both benchmarks make before their timed loops, and then
    // shared, so they draw the same sprites into the same target.
    static Fixture f;
    return f;
}

void BM_SceneGraph(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Every frame is drawn whole, as one that shows something new is.
        f.renderer->forgetPicture();
        f.renderer->beginFrame();
        f.root->visit(*f.renderer, engine::AffineTransform::IDENTITY);
        f.renderer->endFrame();
        f.finish();
    }
    state.SetItemsProcessed(state.iterations() * spriteCount);
}

void BM_PlainSdlLoop(benchmark::State& state) {
    Fixture& f = fixture();
    // Fetched ahead of the loop so that only the clear, the copies and the readback are timed.
    SDL_Texture* tex = f.sheet->sdlTexture(f.sdl);
    for (auto _ : state) {
        SDL_SetRenderTarget(f.sdl, f.renderer->target());
        SDL_SetRenderDrawColor(f.sdl, 0, 0, 0, 255);
        SDL_RenderClear(f.sdl);
        for (const Placed& p : f.placed)
            SDL_RenderCopy(f.sdl, tex, &p.source, &p.dest);
        SDL_SetRenderTarget(f.sdl, nullptr);
        f.finish();
    }
    state.SetItemsProcessed(state.iterations() * spriteCount);
}

} // namespace

BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneGraph)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Each part must occur in a benchmark's function name. If a filter leaves either one out, its
    // time is 0 and no ratio is printed.
    RatioReporter reporter({{"scene graph / plain SDL loop", "SceneGraph", "PlainSdlLoop"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    engine::Director::destroyInstance();
    return 0;
}
