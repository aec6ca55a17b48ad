// A PNG read back into 8-bit RGBA for checking pixels, through libpng's simplified API.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine::testing {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first

    /// Empty (width 0) when the file is not a readable PNG; `error` says why.
    static PngImage Read(const std::filesystem::path& file, std::string& error) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        PngImage result;
        if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
            error = image.message;
            return result;
        }
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
            error = image.message;
            png_image_free(&image);
            return result;
        }
        result.width = static_cast<int>(image.width);
        result.height = static_cast<int>(image.height);
        result.rgba = std::move(pixels);
        return result;
    }

    /// The pixel at column x, row y counted from the top.
    Color32 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

/// Share of the pixels in the rectangle [x0, x1) x [y0, y1) (fractions of the image, y from the
/// top) that pass `test`; 0 for an empty rectangle.
template <typename Test>
double Share(const PngImage& image, double x0, double y0, double x1, double y1, Test test) {
    int hits = 0, total = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width);
             ++x, ++total)
            hits += test(image.At(x, y)) ? 1 : 0;
    return total == 0 ? 0.0 : static_cast<double>(hits) / total;
}

}  // namespace engine::testing
