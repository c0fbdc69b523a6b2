#include "engine/ImageRows.h"

#include "engine/FileUtils.h"
#include "engine/ImageSize.h"
#include "engine/QoiImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(PURRZAP_HAVE_LIBPNG)
#include <png.h>

#include <csetjmp>
#endif

namespace engine {

namespace {

// The first bytes of every PNG file.
constexpr std::array<unsigned char, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

#if defined(PURRZAP_HAVE_LIBPNG)
// An RGBA picture whose pixels are not cleared first: every row is about to be read into, and
// clearing a large sheet's memory at once would stop the frame that opens it for milliseconds,
// where the rows' own slices take their share of it as they come.
SDL_Surface* uncleared(int width, int height) {
    std::size_t pitch = static_cast<std::size_t>(width) * 4;
    void* pixels = SDL_malloc(pitch * static_cast<std::size_t>(height));
    if (pixels == nullptr) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, width, height, 32, static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns the pixels from here on, as one SDL made itself would.
    s->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return s;
}
#endif

} // namespace

#if defined(PURRZAP_HAVE_LIBPNG)

// libpng reports errors by jumping back to where its calls were made: the functions that call it
// hold nothing that needs destroying, and the message waits here.
struct ImageRows::Png {
    std::FILE* file = nullptr;
    png_structp reader = nullptr;
    png_infop info = nullptr;
    char message[256] = {};
    // Interlaced pictures come in several passes over every row: read whole.
    bool interlaced = false;

    ~Png() {
        if (reader != nullptr)
            png_destroy_read_struct(&reader, info != nullptr ? &info : nullptr, nullptr);
        if (file != nullptr) std::fclose(file);
    }

    static void fail(png_structp reader, png_const_charp text) {
        auto* self = static_cast<Png*>(png_get_error_ptr(reader));
        std::snprintf(self->message, sizeof self->message, "%s", text);
        png_longjmp(reader, 1);
    }
    static void warn(png_structp, png_const_charp) {}

    // Reads the header and sets libpng to hand every row over as 8-bit RGBA.
    bool readHeader(int& width, int& height) {
        if (setjmp(png_jmpbuf(reader))) return false;
        png_init_io(reader, file);
        png_read_info(reader, info);
        png_uint_32 w = 0;
        png_uint_32 h = 0;
        int depth = 0;
        int colour = 0;
        int interlace = 0;
        png_get_IHDR(reader, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
        bool transparency = png_get_valid(reader, info, PNG_INFO_tRNS) != 0;
        if (depth == 16) png_set_strip_16(reader);
        if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(reader);
        if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(reader);
        if (transparency) png_set_tRNS_to_alpha(reader);
        if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(reader);
        if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency)
            png_set_filler(reader, 0xff, PNG_FILLER_AFTER);
        interlaced = png_set_interlace_handling(reader) > 1;
        png_read_update_info(reader, info);
        if (png_get_rowbytes(reader, info) != static_cast<png_size_t>(w) * 4) {
            std::snprintf(message, sizeof message, "unusual pixel layout");
            return false;
        }
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }

    bool readRows(unsigned char* first, int pitch, int count) {
        if (setjmp(png_jmpbuf(reader))) return false;
        for (int i = 0; i < count; ++i)
            png_read_row(reader, first + static_cast<std::ptrdiff_t>(i) * pitch, nullptr);
        return true;
    }

    bool readImage(png_bytepp rows) {
        if (setjmp(png_jmpbuf(reader))) return false;
        png_read_image(reader, rows);
        return true;
    }
};

#else

struct ImageRows::Png {};

#endif

ImageRows::ImageRows() = default;

ImageRows::~ImageRows() {
    if (surface != nullptr) SDL_FreeSurface(surface);
}

bool ImageRows::open(const std::string& file, std::string& error) {
    path = file;
    // What the file says of its size is checked before a pixel is decoded.
    error = ImageSize::check(file);
    if (!error.empty()) return false;
    // QOI decodes fast enough to be read whole by the first band.
    if (QoiImage::isQoiFile(file)) return readWhole(error);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) {
        error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    std::array<unsigned char, 24> head{};
    std::size_t got = std::fread(head.data(), 1, head.size(), in);
    bool isPng = got == head.size() && std::memcmp(head.data(), pngSignature.data(), 8) == 0;
#if defined(PURRZAP_HAVE_LIBPNG)
    if (isPng) {
        png = std::make_unique<Png>();
        png->file = in;
        std::rewind(in);
        png->reader =
            png_create_read_struct(PNG_LIBPNG_VER_STRING, png.get(), &Png::fail, &Png::warn);
        if (png->reader != nullptr) png->info = png_create_info_struct(png->reader);
        if (png->info == nullptr) {
            error = "out of memory";
            return false;
        }
        if (!png->readHeader(pictureWidth, pictureHeight)) {
            error = std::string("not a readable PNG (") + png->message + ")";
            return false;
        }
        surface = uncleared(pictureWidth, pictureHeight);
        if (surface == nullptr) {
            error = std::string("too big to hold (") + SDL_GetError() + ")";
            return false;
        }
        return true;
    }
#endif
    std::fclose(in);
    // The size from the header when it is a PNG; anything else is read whole at once.
    if (isPng) {
        auto big = [&head](int at) {
            return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                                    (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
        };
        pictureWidth = big(16);
        pictureHeight = big(20);
        if (pictureWidth > 0 && pictureHeight > 0) return true;
    }
    return readWhole(error);
}

bool ImageRows::readWhole(std::string& error) {
    SDL_Surface* loaded = nullptr;
    if (QoiImage::isQoiFile(path)) {
        std::string bytes;
        if (!FileUtils::readFile(path, QoiImage::largestFile, bytes, error)) return false;
        loaded = QoiImage::decode(bytes, error);
    } else {
        loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) error = IMG_GetError();
    }
    if (loaded == nullptr) return false;
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            error = SDL_GetError();
            return false;
        }
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    surface = rgba;
    pictureWidth = rgba->w;
    pictureHeight = rgba->h;
    rowsDone = pictureHeight;
    return true;
}

bool ImageRows::read(int rows, std::string& error) {
    if (done()) return true;
    if (!png) return readWhole(error);
#if defined(PURRZAP_HAVE_LIBPNG)
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    if (png->interlaced) {
        std::vector<png_bytep> all(static_cast<std::size_t>(pictureHeight));
        for (int y = 0; y < pictureHeight; ++y)
            all[static_cast<std::size_t>(y)] =
                pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        if (!png->readImage(all.data())) {
            error = std::string("broken PNG data (") + png->message + ")";
            return false;
        }
        rowsDone = pictureHeight;
        return true;
    }
    int count = std::min(rows, pictureHeight - rowsDone);
    if (!png->readRows(pixels + static_cast<std::ptrdiff_t>(rowsDone) * surface->pitch,
                       surface->pitch, count)) {
        error = std::string("broken PNG data (") + png->message + ")";
        return false;
    }
    rowsDone += count;
    if (done()) png.reset();
#else
    // Without a row-by-row reader every picture is read whole, by the first band.
    (void)rows;
#endif
    return true;
}

SDL_Surface* ImageRows::takeSurface() {
    if (!done()) return nullptr;
    SDL_Surface* picture = surface;
    surface = nullptr;
    return picture;
}

} // namespace engine
