// SpriteTextures: GL textures for the sprites the UI names, made on first use.
//
// A sprite name "<name>" is the Texture2D registered with Resources under "Sprites/<name>". The
// first lookup of a name uploads its pixels (rows flipped so texture v runs up, like the UI's
// rects) and keeps the texture for the cache's life; a name with no such resource is remembered as
// missing and draws as a flat rectangle. Needs the window's GL context; main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/gl_api.h"

namespace engine {

class Texture2D;

class SpriteTextures {
public:
    struct Entry {
        GLuint texture = 0;                ///< 0: no such sprite
        const Texture2D* image = nullptr;  ///< its pixels' owner, for sizes and borders
    };

    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The sprite's texture; `{}` for an empty or unknown name.
    Entry Find(std::string_view name);

private:
    Entry Upload(const Texture2D& image);

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<uint8_t> rows_;  // upload scratch
};

}  // namespace engine
