#include "engine/Texture.h"

#include "engine/FileUtils.h"
#include "engine/ImageSize.h"
#include "engine/QoiImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>

namespace engine {

namespace {
// Every live texture, so a renderer being destroyed can take back the SDL textures it made.
std::set<Texture*>& liveTextures() {
    static std::set<Texture*> textures;
    return textures;
}
} // namespace

Texture* Texture::createWithFile(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        FileUtils::getInstance()->reportMissing("image", name);
        return nullptr;
    }
    return createAutoreleased<Texture>(path, nullptr, name);
}

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    if (surface == nullptr) return nullptr;
    return createAutoreleased<Texture>(std::string(), surface, name);
}

bool Texture::init(const std::string& filePath, SDL_Surface* pixels,
                   const std::string& textureName) {
    path = filePath;
    surface = pixels;
    name = textureName;
    liveTextures().insert(this);
    if (FileUtils::getInstance()->isStrictAssets()) loadPixels();
    return true;
}

Texture::~Texture() {
    if (prepared) --preparedCount;
    liveTextures().erase(this);
    dropSdlTexture();
    if (surface != nullptr) SDL_FreeSurface(surface);
}

bool Texture::loadPixels() {
    if (surface != nullptr) return true;
    if (loadFailed || path.empty()) return false;
    // What the file says of its size is checked before a pixel is decoded.
    std::string problem = ImageSize::check(path);
    SDL_Surface* loaded = nullptr;
    if (!problem.empty()) {
    } else if (QoiImage::isQoiFile(path)) {
        std::string bytes;
        if (FileUtils::readFile(path, QoiImage::largestFile, bytes, problem))
            loaded = QoiImage::decode(bytes, problem);
    } else {
        loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) problem = IMG_GetError();
    }
    if (loaded == nullptr) {
        loadFailed = true;
        FileUtils::getInstance()->reportBroken("image", name, problem);
        return false;
    }
    surface = loaded;
    return true;
}

Size Texture::getPixelSize() {
    if (!loadPixels()) return {};
    return Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
}

SDL_Texture* Texture::makeSdlTexture(SDL_Renderer* renderer) {
    dropSdlTexture();
    if (renderer == nullptr || !loadPixels()) return nullptr;
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) return nullptr;
    textureOwner = renderer;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    shownColor = Color3B::WHITE;
    shownOpacity = 255;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return texture;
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

void Texture::prepareForDrawing() {
    if (!loadPixels() || prepared) return;
    prepared = true;
    ++preparedCount;
}

void Texture::makePreparedTextures(SDL_Renderer* renderer) {
    if (preparedCount == 0 || renderer == nullptr) return;
    for (Texture* t : liveTextures()) {
        if (!t->prepared) continue;
        t->prepared = false;
        t->sdlTexture(renderer);
    }
    preparedCount = 0;
}

void Texture::dropSdlTexture() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
    textureOwner = nullptr;
}

void Texture::releaseRendererTextures(SDL_Renderer* renderer) {
    for (Texture* t : liveTextures())
        if (t->textureOwner == renderer) t->dropSdlTexture();
}

} // namespace engine
