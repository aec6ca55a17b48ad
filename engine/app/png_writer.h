// PngWriter: writes 8-bit RGBA pixels as a PNG file (libpng), atomically: the image goes to a
// temporary file beside the target and is renamed over it once complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    /// `rgba` holds `height` rows of `width` pixels, top row first. Returns false and sets `error`
    /// (what failed and the path) when the file cannot be written.
    static bool Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace engine
