#include "engine/Renderer.h"

#include "engine/FileUtils.h"
#include "engine/OneLine.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

namespace engine {

struct Renderer::Batch {
    Texture* owner = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

namespace {

// Below this a transform coefficient counts as zero (in pixels per source extent).
constexpr float axisEpsilon = 1e-3f;
constexpr std::size_t batchQuadRoom = 512;

// floor(v + 0.5) for any point on or near the target, without the library's general floor: a
// frame rounds eight of these for every sprite.
int roundPixel(float v) {
    float t = v + 0.5f;
    int truncated = static_cast<int>(t);
    return truncated - (static_cast<float>(truncated) > t ? 1 : 0);
}

// Where a quad's texture lands on the target: a stored-texture fraction (s right, t down) maps
// to origin + s * alongS + t * alongT in target pixels (y down).
struct QuadMapping {
    Vec2 origin;
    Vec2 alongS;
    Vec2 alongT;
    Rect region; // the stored rectangle in texture pixels
};

class QuadSpace {
public:
    QuadSpace(const Renderer::Quad& q, const AffineTransform& toWorld, float targetHeight)
        : quad(q), world(toWorld), height(targetHeight) {}

    // Stored-texture fraction of a node-space point of the quad.
    Vec2 storedFraction(Vec2 nodePoint) const {
        float fx = (nodePoint.x - quad.offset.x) / quad.width;
        float fy = (nodePoint.y - quad.offset.y) / quad.height;
        if (quad.flipX) fx = 1 - fx;
        if (quad.flipY) fy = 1 - fy;
        // A rotated frame is stored turned a quarter clockwise: its left edge is along the top.
        return quad.rotated ? Vec2(fy, fx) : Vec2(fx, 1 - fy);
    }

    Vec2 nodePoint(Vec2 stored) const {
        float fx = quad.rotated ? stored.y : stored.x;
        float fy = quad.rotated ? stored.x : 1 - stored.y;
        if (quad.flipX) fx = 1 - fx;
        if (quad.flipY) fy = 1 - fy;
        return {quad.offset.x + fx * quad.width, quad.offset.y + fy * quad.height};
    }

    Vec2 toTarget(Vec2 nodePt) const {
        Vec2 w = world.apply(nodePt);
        return {w.x, height - w.y};
    }

    [[gnu::always_inline]] QuadMapping mapping() const {
        QuadMapping m;
        m.origin = toTarget(nodePoint({0, 0}));
        m.alongS = toTarget(nodePoint({1, 0})) - m.origin;
        m.alongT = toTarget(nodePoint({0, 1})) - m.origin;
        const Rect& src = quad.source;
        m.region = quad.rotated ? Rect(src.origin, Size(src.size.height, src.size.width)) : src;
        return m;
    }

private:
    const Renderer::Quad& quad;
    const AffineTransform& world;
    float height;
};

SDL_Color vertexColor(const Color3B& c, uint8_t opacity) {
    return {c.r, c.g, c.b, opacity};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, int width, int height)
    : sdl(renderer), targetWidth(width), targetHeight(height), batch(new Batch) {
    // Room for a full screen of turned sprites, so the first busy frame does not grow the batch.
    batch->vertices.reserve(batchQuadRoom * 4);
    batch->indices.reserve(batchQuadRoom * 6);
    targetTexture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (targetTexture == nullptr) {
        std::fprintf(stderr, "purrzap: cannot create the %dx%d drawing target: %s\n", width, height,
                     SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(targetTexture, SDL_ScaleModeNearest);
}

Renderer::~Renderer() {
    delete batch;
    if (targetTexture != nullptr) SDL_DestroyTexture(targetTexture);
    Texture::releaseRendererTextures(sdl);
}

void Renderer::beginFrame() {
    Texture::makePreparedTextures(sdl);
    batch->vertices.clear();
    batch->indices.clear();
    SDL_SetRenderTarget(sdl, targetTexture);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
}

void Renderer::endFrame() {
    flush();
    SDL_SetRenderTarget(sdl, nullptr);
}

void Renderer::flush() {
    if (batch->indices.empty()) return;
    // Vertex colours carry the tint; the texture's own modulation must not add to it.
    if (batch->owner != nullptr) batch->owner->modulate(Color3B::WHITE, 255);
    SDL_RenderGeometry(sdl, batch->texture, batch->vertices.data(),
                       static_cast<int>(batch->vertices.size()), batch->indices.data(),
                       static_cast<int>(batch->indices.size()));
    batch->vertices.clear();
    batch->indices.clear();
}

void Renderer::drawQuad(const Quad& quad, const AffineTransform& toWorld) {
    PlacedCopy copy;
    if (placeUpright(quad, toWorld, copy)) {
        drawCopy(copy, quad.color, quad.opacity);
        return;
    }
    if (quad.texture == nullptr || quad.width <= 0 || quad.height <= 0 || quad.opacity == 0) return;
    SDL_Texture* tex = quad.texture->sdlTexture(sdl);
    if (tex == nullptr) return;
    QuadSpace space(quad, toWorld, static_cast<float>(targetHeight));
    QuadMapping m = space.mapping();

    // Axis-aligned (any scale, any flip): a plain copy is exact and the fastest path.
    if (std::fabs(m.alongS.y) < axisEpsilon && std::fabs(m.alongT.x) < axisEpsilon) {
        drawCopy(placeStraight(quad.texture, m.region, {m.origin.x, m.origin.y},
                               {m.origin.x + m.alongS.x, m.origin.y + m.alongT.y}),
                 quad.color, quad.opacity);
        return;
    }

    // A quarter turn (rotated frames, sprites turned by 90 degrees): the copy with a turn is exact
    // too. SDL mirrors first, then turns the destination clockwise about its centre.
    if (std::fabs(m.alongS.x) < axisEpsilon && std::fabs(m.alongT.y) < axisEpsilon) {
        flush();
        Vec2 centre = m.origin + (m.alongS + m.alongT) * 0.5f;
        float spanX = std::fabs(m.alongT.x), spanY = std::fabs(m.alongS.y);
        int left = roundPixel(centre.x - spanX / 2), right = roundPixel(centre.x + spanX / 2);
        int top = roundPixel(centre.y - spanY / 2), bottom = roundPixel(centre.y + spanY / 2);
        if (right <= left || bottom <= top) return;
        // Turning the destination about (h/2, h/2) puts its turned top-left corner exactly on
        // its own top-left corner, so odd sizes land on whole pixels as well.
        float w = static_cast<float>(bottom - top), h = static_cast<float>(right - left);
        SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), w, h};
        SDL_FPoint pivot{h / 2, h / 2};
        SDL_Rect src{roundPixel(m.region.origin.x), roundPixel(m.region.origin.y),
                     roundPixel(m.region.size.width), roundPixel(m.region.size.height)};
        quad.texture->modulate(quad.color, quad.opacity);
        int flip =
            (m.alongS.y < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.alongT.x > 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(sdl, tex, &src, &dst, 90, &pivot, static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // Anything else (free rotation, skew): two textured triangles, batched per texture.
    if (batch->texture != tex) flush();
    batch->texture = tex;
    batch->owner = quad.texture;
    Size texSize = quad.texture->getPixelSize();
    SDL_Color color = vertexColor(quad.color, quad.opacity);
    int base = static_cast<int>(batch->vertices.size());
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vec2& c : corners) {
        Vec2 p = m.origin + m.alongS * c.x + m.alongT * c.y;
        float u = (m.region.origin.x + c.x * m.region.size.width) / texSize.width;
        float v = (m.region.origin.y + c.y * m.region.size.height) / texSize.height;
        batch->vertices.push_back({{p.x, p.y}, color, {u, v}});
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        batch->indices.push_back(base + i);
}

bool Renderer::placeUpright(const Quad& quad, const AffineTransform& toWorld,
                            PlacedCopy& copy) const {
    // Most of a frame: an unturned frame under unturned nodes (the zeros are exact then), copied
    // straight to its place with no general mapping worked out.
    if (quad.rotated || toWorld.b != 0 || toWorld.c != 0) return false;
    if (quad.texture == nullptr || quad.width <= 0 || quad.height <= 0) {
        copy = PlacedCopy();
        return true;
    }
    float height = static_cast<float>(targetHeight);
    float left = toWorld.a * quad.offset.x + toWorld.tx;
    float right = toWorld.a * (quad.offset.x + quad.width) + toWorld.tx;
    float top = height - (toWorld.d * (quad.offset.y + quad.height) + toWorld.ty);
    float bottom = height - (toWorld.d * quad.offset.y + toWorld.ty);
    // A flip swaps where the stored picture's corners land.
    copy = placeStraight(quad.texture, quad.source,
                         {quad.flipX ? right : left, quad.flipY ? bottom : top},
                         {quad.flipX ? left : right, quad.flipY ? top : bottom});
    return true;
}

Renderer::PlacedCopy Renderer::placeStraight(Texture* texture, const Rect& region, Vec2 topLeft,
                                             Vec2 bottomRight) {
    PlacedCopy copy;
    copy.texture = texture;
    int left = roundPixel(std::min(topLeft.x, bottomRight.x));
    int top = roundPixel(std::min(topLeft.y, bottomRight.y));
    copy.target = {left, top, roundPixel(std::max(topLeft.x, bottomRight.x)) - left,
                   roundPixel(std::max(topLeft.y, bottomRight.y)) - top};
    copy.source = {roundPixel(region.origin.x), roundPixel(region.origin.y),
                   roundPixel(region.size.width), roundPixel(region.size.height)};
    copy.mirrorX = bottomRight.x < topLeft.x;
    copy.mirrorY = bottomRight.y < topLeft.y;
    return copy;
}

void Renderer::drawCopy(const PlacedCopy& copy, Color3B color, uint8_t opacity) {
    if (copy.texture == nullptr || opacity == 0) return;
    SDL_Texture* tex = copy.texture->sdlTexture(sdl);
    if (tex == nullptr) return;
    if (!batch->indices.empty()) flush();
    if (copy.target.w <= 0 || copy.target.h <= 0) return;
    SDL_Rect src{copy.source.x, copy.source.y, copy.source.w, copy.source.h};
    SDL_Rect dst{copy.target.x, copy.target.y, copy.target.w, copy.target.h};
    copy.texture->modulate(color, opacity);
    if (!copy.mirrorX && !copy.mirrorY) {
        SDL_RenderCopy(sdl, tex, &src, &dst);
        return;
    }
    int flip = (copy.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (copy.mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(sdl, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawRadial(const Quad& quad, float percentage, const AffineTransform& toWorld,
                          Vec2 midpoint) {
    if (percentage <= 0) return;
    if (percentage >= 100) {
        drawQuad(quad, toWorld);
        return;
    }
    if (quad.texture == nullptr || quad.width <= 0 || quad.height <= 0 || quad.opacity == 0) return;
    SDL_Texture* tex = quad.texture->sdlTexture(sdl);
    if (tex == nullptr) return;
    QuadSpace space(quad, toWorld, static_cast<float>(targetHeight));
    QuadMapping m = space.mapping();
    Size texSize = quad.texture->getPixelSize();

    float left = quad.offset.x, right = quad.offset.x + quad.width;
    float bottom = quad.offset.y, top = quad.offset.y + quad.height;
    Vec2 mid(left + midpoint.x * quad.width, bottom + midpoint.y * quad.height);
    // Clockwise angle from 12 o'clock, in degrees, of a point seen from the midpoint.
    auto angleOf = [&mid](Vec2 p) {
        float deg = std::atan2(p.x - mid.x, p.y - mid.y) * 180.0f / std::numbers::pi_v<float>;
        return deg < 0 ? deg + 360.0f : deg;
    };
    float sweep = 360.0f * percentage / 100.0f;
    // Twelve o'clock, the corners swept past, the edge point the sweep reaches: at most six.
    std::array<Vec2, 6> rim;
    std::size_t rimSize = 0;
    rim[rimSize++] = {mid.x, top};
    for (Vec2 corner : {Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom), Vec2(left, top)})
        if (angleOf(corner) < sweep) rim[rimSize++] = corner;
    float radians = sweep * std::numbers::pi_v<float> / 180.0f;
    Vec2 dir(std::sin(radians), std::cos(radians));
    float reach = std::numeric_limits<float>::max();
    if (dir.x > 1e-6f) reach = std::min(reach, (right - mid.x) / dir.x);
    if (dir.x < -1e-6f) reach = std::min(reach, (left - mid.x) / dir.x);
    if (dir.y > 1e-6f) reach = std::min(reach, (top - mid.y) / dir.y);
    if (dir.y < -1e-6f) reach = std::min(reach, (bottom - mid.y) / dir.y);
    rim[rimSize++] = mid + dir * reach;

    if (batch->texture != tex) flush();
    batch->texture = tex;
    batch->owner = quad.texture;
    SDL_Color color = vertexColor(quad.color, quad.opacity);
    auto vertex = [&](Vec2 nodePt) {
        Vec2 st = space.storedFraction(nodePt);
        Vec2 p = m.origin + m.alongS * st.x + m.alongT * st.y;
        float u = (m.region.origin.x + st.x * m.region.size.width) / texSize.width;
        float v = (m.region.origin.y + st.y * m.region.size.height) / texSize.height;
        return SDL_Vertex{{p.x, p.y}, color, {u, v}};
    };
    int centre = static_cast<int>(batch->vertices.size());
    batch->vertices.push_back(vertex(mid));
    for (std::size_t i = 0; i < rimSize; ++i)
        batch->vertices.push_back(vertex(rim[i]));
    int rimCount = static_cast<int>(rimSize);
    for (int i = 1; i < rimCount; ++i) {
        batch->indices.push_back(centre);
        batch->indices.push_back(centre + i);
        batch->indices.push_back(centre + i + 1);
    }
}

void Renderer::drawRect(const Rect& rect, Color4B color, const AffineTransform& toWorld) {
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0) return;
    auto toTarget = [&](Vec2 p) {
        Vec2 w = toWorld.apply(p);
        return Vec2(w.x, static_cast<float>(targetHeight) - w.y);
    };
    Vec2 p[4] = {
        toTarget({rect.getMinX(), rect.getMinY()}), toTarget({rect.getMaxX(), rect.getMinY()}),
        toTarget({rect.getMaxX(), rect.getMaxY()}), toTarget({rect.getMinX(), rect.getMaxY()})};
    bool axisAligned =
        std::fabs(p[0].y - p[1].y) < axisEpsilon && std::fabs(p[0].x - p[3].x) < axisEpsilon;
    if (axisAligned) {
        flush();
        SDL_Rect r;
        r.x = roundPixel(std::min(p[0].x, p[2].x));
        r.y = roundPixel(std::min(p[0].y, p[2].y));
        r.w = roundPixel(std::max(p[0].x, p[2].x)) - r.x;
        r.h = roundPixel(std::max(p[0].y, p[2].y)) - r.y;
        if (r.w <= 0 || r.h <= 0) return;
        SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(sdl, &r);
        return;
    }
    if (batch->texture != nullptr) flush();
    batch->texture = nullptr;
    batch->owner = nullptr;
    SDL_Color c{color.r, color.g, color.b, color.a};
    int base = static_cast<int>(batch->vertices.size());
    for (const Vec2& q : p)
        batch->vertices.push_back({{q.x, q.y}, c, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3})
        batch->indices.push_back(base + i);
}

namespace {

// An SDL stream that appends whatever is written to `bytes`; closing it frees only the stream.
SDL_RWops* appendingRWops(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

std::vector<Color4B> Renderer::readTargetPixels() const {
    std::vector<Color4B> pixels;
    if (targetTexture == nullptr) return pixels;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, targetTexture);
    pixels.resize(static_cast<std::size_t>(targetWidth) * targetHeight);
    static_assert(sizeof(Color4B) == 4);
    int rc =
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), targetWidth * 4);
    SDL_SetRenderTarget(sdl, previous);
    if (rc != 0) pixels.clear();
    return pixels;
}

bool Renderer::saveTargetPng(const std::string& path, int scale) const {
    if (scale < 1) scale = 1;
    std::vector<Color4B> pixels = readTargetPixels();
    if (pixels.empty()) {
        sayLine("screenshot \"" + path + "\": cannot read the picture: " + SDL_GetError());
        return false;
    }
    int w = targetWidth * scale, h = targetHeight * scale;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        sayLine("screenshot \"" + path + "\": " + SDL_GetError());
        return false;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Color4B*>(static_cast<uint8_t*>(out->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * out->pitch);
        const Color4B* srcRow = pixels.data() + static_cast<std::size_t>(y / scale) * targetWidth;
        for (int x = 0; x < w; ++x)
            row[x] = srcRow[x / scale];
    }
    // Encoded in memory and written with every error checked: the image library does not say
    // when the disk refuses the last of the file.
    std::string png;
    bool ok = IMG_SavePNG_RW(out, appendingRWops(png), 1) == 0;
    SDL_FreeSurface(out);
    std::string error = ok ? std::string() : IMG_GetError();
    if (ok) ok = FileUtils::writeFile(path, png, error);
    if (!ok) sayLine("screenshot \"" + path + "\" cannot be written: " + error);
    return ok;
}

} // namespace engine
