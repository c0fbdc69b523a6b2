/*
 * Turns pictures into SDL textures in two stages, file to surface and surface to texture, each
 * done whole or a band of rows at a time within a pixel budget. A shared registry finds textures
 * by path and holds the queue of those asked for. prepareForDrawing() and prepareAhead() put a
 * texture in that queue, readAhead() reads rows for the ones wanted ahead, and
 * makePreparedTextures() uploads them and clears out what is finished. A half-made texture is kept
 * apart in building and becomes texture only when its last row is in.
 */
#include "engine/Texture.h"

#include "engine/FileUtils.h"
#include "engine/ImageRows.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct Registry {
    // Every live texture, so a renderer being destroyed can take back the SDL textures it made.
    std::set<Texture*> live;
    // The live textures read from files, by full path.
    std::unordered_map<std::string, Texture*> byPath;
    // Textures with reading or making asked for, in the order they were asked for.
    std::vector<Texture*> waiting;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Goes up whenever a texture is completed or its pixels are sent again, so a changed madeSerial
// means changed contents even if the pointer is the same.
uint64_t texturesMade = 0;

// Rows of a picture `width` pixels wide that make up `pixels` pixels: at least one.
int rowsFor(long pixels, int width) {
    // A budget of 10000 pixels at width 300 gives 33 rows; 100 pixels gives 0, raised to 1, so a
    // wide picture still moves on and may overrun the budget by part of a row.
    long rows = pixels / std::max(1, width);
    return static_cast<int>(std::clamp(rows, 1L, static_cast<long>(INT_MAX)));
}

} // namespace

Texture* Texture::createWithFile(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        FileUtils::getInstance()->reportMissing("image", name);
        return nullptr;
    }
    return forPath(path, name);
}

Texture* Texture::forPath(const std::string& path, const std::string& name) {
    auto found = registry().byPath.find(path);
    // May be a texture whose reading failed; it stays registered while it lives, so the broken
    // file is not read and reported again.
    if (found != registry().byPath.end()) return found->second;
    return createAutoreleased<Texture>(path, nullptr, name);
}

// The texture takes over the surface and frees it in its destructor. The empty path keeps it out
// of byPath.
Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (surface == nullptr) return nullptr;
    return createAutoreleased<Texture>(std::string(), surface, name);
}

bool Texture::init(const std::string& filePath, SDL_Surface* pixels,
                   const std::string& textureName) {
    path = filePath;
    surface = pixels;
    name = textureName;
    registry().live.insert(this);
    // emplace leaves an earlier entry for the same path in place, which is why the destructor
    // checks that the entry is its own before erasing it.
    if (!path.empty()) registry().byPath.emplace(path, this);
    // Reads at once so that a broken picture is reported on creation; the texture is still
    // created.
    if (FileUtils::getInstance()->isStrictAssets()) loadPixels();
    return true;
}

Texture::~Texture() {
    Registry& r = registry();
    // queued is true exactly while this is in waiting, so the search finds it. A pointer left
    // there would be used after the texture is gone.
    if (queued) r.waiting.erase(std::find(r.waiting.begin(), r.waiting.end(), this));
    r.live.erase(this);
    auto own = r.byPath.find(path);
    if (own != r.byPath.end() && own->second == this) r.byPath.erase(own);
    dropSdlTexture();
    if (surface != nullptr) SDL_FreeSurface(surface);
}

void Texture::failed(const std::string& problem) {
    // Not cleared again in this code, so readRows() gives up from now on and the problem is
    // reported once.
    loadFailed = true;
    reading.reset();
    FileUtils::getInstance()->reportBroken("image", name, problem);
}

bool Texture::openFile() {
    reading = std::make_unique<ImageRows>();
    std::string error;
    if (reading->open(path, error)) return true;
    failed(error);
    return false;
}

// True means nothing went wrong, not that the picture is complete: surface stays null until the
// reader has its last row.
bool Texture::readRows(int rows) {
    if (surface != nullptr) return true;
    if (loadFailed || path.empty()) return false;
    if (!reading && !openFile()) return false;
    std::string error;
    if (!reading->read(rows, error)) {
        failed(error);
        return false;
    }
    if (reading->done()) {
        surface = reading->takeSurface();
        reading.reset();
    }
    return true;
}

bool Texture::loadPixels() {
    return readRows(INT_MAX);
}

Size Texture::getPixelSize() {
    // A picture being read a band at a time knows its size already.
    if (reading)
        return Size(static_cast<float>(reading->width()), static_cast<float>(reading->height()));
    if (!loadPixels()) return {};
    return Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
}

SDL_Texture* Texture::makeSdlTexture(SDL_Renderer* renderer) {
    if (renderer == nullptr) return nullptr;
    // Finishes a texture begun in bands for this renderer instead of throwing away the rows
    // already uploaded.
    if (building != nullptr && buildingOwner == renderer) {
        makeRows(renderer, INT_MAX);
        return texture;
    }
    dropSdlTexture();
    if (!loadPixels()) return nullptr;
    makeRows(renderer, INT_MAX);
    return texture;
}

// True when there is nothing more to do for this renderer, false while rows remain or there is no
// surface yet.
bool Texture::makeRows(SDL_Renderer* renderer, int rows) {
    if (texture != nullptr && textureOwner == renderer) return true;
    if (surface == nullptr) return false;
    if (building == nullptr || buildingOwner != renderer) {
        dropSdlTexture();
        // Pictures read from files are RGBA, which every renderer takes a band at a time; any
        // other surface is converted by SDL in one go.
        if (surface->format->format == SDL_PIXELFORMAT_RGBA32)
            building = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         surface->w, surface->h);
        // Reached for other formats and also when the RGBA texture could not be created.
        if (building == nullptr) {
            building = SDL_CreateTextureFromSurface(renderer, surface);
            // Counts as finished although texture stays null, so makePreparedTextures() stops
            // asking instead of trying again on every call.
            if (building == nullptr) return true;
            // The conversion has copied every row, so the band upload below finds nothing left.
            rowsMade = surface->h;
        } else {
            rowsMade = 0;
        }
        buildingOwner = renderer;
    }
    // With 100 rows, 64 of them made and 50 asked for, this gives the remaining 36.
    int count = std::min(rows, surface->h - rowsMade);
    if (count > 0) {
        SDL_Rect band{0, rowsMade, surface->w, count};
        SDL_UpdateTexture(building, &band,
                          static_cast<const uint8_t*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(rowsMade) * surface->pitch,
                          surface->pitch);
        rowsMade += count;
    }
    if (rowsMade < surface->h) return false;
    madeSerial = ++texturesMade;
    texture = building;
    textureOwner = renderer;
    building = nullptr;
    buildingOwner = nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Must match what SDL is told just below, because passModulation() skips values equal to
    // these.
    shownColor = Color3B::WHITE;
    shownOpacity = 255;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Texture::pixelsChanged() {
    // The rows already uploaded may be out of date, so the half-made texture goes and makeRows()
    // starts again from row 0.
    if (building != nullptr) {
        SDL_DestroyTexture(building);
        building = nullptr;
        buildingOwner = nullptr;
        rowsMade = 0;
    }
    if (texture == nullptr || surface == nullptr) return;
    SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    madeSerial = ++texturesMade;
}

void Texture::passModulation(Color3B color, uint8_t opacity) {
    if (color.r != shownColor.r || color.g != shownColor.g || color.b != shownColor.b) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        shownColor = color;
    }
    if (opacity != shownOpacity) {
        SDL_SetTextureAlphaMod(texture, opacity);
        shownOpacity = opacity;
    }
}

void Texture::queue() {
    // One entry at most: the destructor removes a single one.
    if (queued) return;
    queued = true;
    registry().waiting.push_back(this);
}

// Reads the whole picture now, whatever it costs; the texture follows in makePreparedTextures(),
// outside its budget.
void Texture::prepareForDrawing() {
    if (!loadPixels()) return;
    wantedNow = true;
    queue();
}

void Texture::prepareAhead() {
    if (loadFailed || (surface == nullptr && path.empty())) return;
    wantedAhead = true;
    queue();
}

void Texture::readAhead(long pixels) {
    // Goes in the order asked for. With a budget of 100000 and a first picture 512 wide, up to 195
    // rows are read, using 99840; the 160 left still give the next picture at least one row.
    for (Texture* t : registry().waiting) {
        if (pixels <= 0) return;
        if (!t->wantedAhead || t->surface != nullptr || t->loadFailed) continue;
        if (!t->reading && !t->openFile()) continue;
        int width = t->reading->width();
        int before = t->reading->rowsRead();
        if (!t->readRows(rowsFor(pixels, width))) continue;
        // Once the last row is read the reader is gone, and the surface's height stands for the
        // rows read.
        int after = t->surface != nullptr ? t->surface->h : t->reading->rowsRead();
        pixels -= static_cast<long>(after - before) * width;
    }
}

void Texture::makePreparedTextures(SDL_Renderer* renderer, long pixels) {
    std::vector<Texture*>& waiting = registry().waiting;
    if (waiting.empty() || renderer == nullptr) return;
    // Textures needed for drawing come first and are not charged to the budget, which covers only
    // those wanted ahead.
    for (Texture* t : waiting) {
        if (!t->wantedNow) continue;
        t->wantedNow = false;
        t->wantedAhead = false;
        t->sdlTexture(renderer);
    }
    for (Texture* t : waiting) {
        if (pixels <= 0) break;
        if (!t->wantedAhead || t->surface == nullptr) continue;
        // Rows made for another renderer do not count, since makeRows() would start over for this
        // one.
        int before = t->buildingOwner == renderer ? t->rowsMade : 0;
        bool whole = t->makeRows(renderer, rowsFor(pixels, t->surface->w));
        int after = whole ? t->surface->h : t->rowsMade;
        pixels -= static_cast<long>(after - before) * t->surface->w;
        if (whole) t->wantedAhead = false;
    }
    // What is done, or can never be done, leaves the queue.
    auto finished = [](Texture* t) {
        // One wanted ahead whose rows are not all read or uploaded stays for a later call.
        // Clearing queued lets queue() add the texture again.
        bool done = !t->wantedNow && (!t->wantedAhead || t->loadFailed);
        if (done) t->queued = false;
        return done;
    };
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), finished), waiting.end());
}

// The surface is kept, so the texture can be made again later, for this renderer or another.
void Texture::dropSdlTexture() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (building != nullptr) SDL_DestroyTexture(building);
    texture = nullptr;
    textureOwner = nullptr;
    building = nullptr;
    buildingOwner = nullptr;
    rowsMade = 0;
}

// Has to run before the renderer is destroyed: SDL frees a renderer's textures with it, and the
// pointers kept here would dangle.
void Texture::releaseRendererTextures(SDL_Renderer* renderer) {
    for (Texture* t : registry().live)
        if (t->textureOwner == renderer || t->buildingOwner == renderer) t->dropSdlTexture();
}

} // namespace engine
