/*
 * Checks that a pixel buffer matches its stated size, encodes it through libpng into a sibling
 * file, and moves that file into place. The target path is touched only by the final rename, so a
 * failed encode leaves an earlier image there as it was. A failure in any step ends in false with
 * `error` filled in.
 */
#include "engine/app/png_writer.h"

#include <fmt/format.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Runs libpng's writer; false when libpng reported an error.
bool Encode(std::FILE* file, int width, int height, const std::vector<uint8_t>& rgba) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // This covers both failures: `info` is also null when the write struct itself could not be
    // made, and the destroy call accepts a null `png`.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by longjmp; nothing with a destructor lives in this frame past here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Bytes per row at four one-byte channels: a width of 3 gives 12, so row 2 starts at byte 24.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row)
        png_write_row(png, rgba.data() + static_cast<std::size_t>(row) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngWriter::Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error) {
    // The signs are tested first, so the casts to an unsigned size only see positive values. A 2x2
    // image must hold exactly 16 bytes, because Encode reads rows without further checks.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = fmt::format("cannot write {}: {} bytes are not a {}x{} RGBA image", file.string(),
                            rgba.size(), width, height);
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    bool encoded = false;
    {
        // The inner block closes the file before the rename below, since some platforms refuse to
        // rename an open file.
        std::unique_ptr<std::FILE, FileCloser> out(std::fopen(temporary.c_str(), "wb"));
        if (!out) {
            error = fmt::format("cannot open {} for writing", temporary.string());
            return false;
        }
        // The flush pushes out what stdio still buffers, so a full disk counts as a failed encode
        // before the rename.
        encoded = Encode(out.get(), width, height, rgba) && std::fflush(out.get()) == 0;
    }
    std::error_code code;
    if (encoded) std::filesystem::rename(temporary, file, code);
    if (!encoded || code) {
        std::filesystem::remove(temporary, code);
        error = fmt::format("cannot write the PNG {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
