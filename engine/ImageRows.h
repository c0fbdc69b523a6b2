#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// An image file read into RGBA pixels a band of rows at a time, so that a large sheet can be
// decoded over several frames instead of stopping one. PNG files are read row by row; any other
// image (QOI, which decodes fast), and every image where there is no row-by-row PNG reader (the
// browser build), is read whole by the first band.
class ImageRows {
public:
    ImageRows();
    ~ImageRows();
    ImageRows(const ImageRows&) = delete;
    ImageRows& operator=(const ImageRows&) = delete;

    // Reads what the picture is (its size); false, with `error` saying why, when it cannot be.
    bool open(const std::string& path, std::string& error);
    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }

    // Reads up to `rows` more rows; false, with `error` saying why, when the data is broken.
    bool read(int rows, std::string& error);
    int rowsRead() const { return rowsDone; }
    bool done() const { return rowsDone >= pictureHeight && surface != nullptr; }
    // The whole picture (RGBA32), once done; the caller owns it from then on.
    SDL_Surface* takeSurface();

private:
    bool readWhole(std::string& error);

    struct Png;
    std::unique_ptr<Png> png;
    std::string path;
    SDL_Surface* surface = nullptr;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int rowsDone = 0;
};

} // namespace engine
