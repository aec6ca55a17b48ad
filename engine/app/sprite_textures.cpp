/*
 * Finds sprites by name, uploading each image to a GL texture on first request and keeping the
 * result until the destructor deletes the textures. Uploads and the destructor make GL calls, so
 * they need a current context.
 */
#include "engine/app/sprite_textures.h"

#include <cstring>

#include "engine/assets/asset_registry.h"
#include "engine/render/texture_2d.h"

namespace engine {

SpriteTextures::~SpriteTextures() {
    for (const auto& [name, entry] : entries_)
        if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
}

SpriteTextures::Entry SpriteTextures::Find(std::string_view name) {
    if (name.empty()) return {};
    if (const auto it = entries_.find(name); it != entries_.end()) return it->second;
    Entry entry;
    const Texture2D* image = Engine::Instance().Service<AssetRegistry>().Find<Texture2D>(
        "resources/Sprites/" + std::string(name));
    if (image != nullptr) entry = Upload(*image);
    // A missing image is stored too, as an empty entry, so the registry is asked once per name and
    // later calls return the same empty result.
    entries_.emplace(std::string(name), entry);
    return entry;
}

SpriteTextures::Entry SpriteTextures::Upload(const Texture2D& image) {
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    const std::size_t stride = width * sizeof(Color32);
    // `rows_` is a scratch buffer kept between uploads, so its memory can be reused.
    rows_.resize(stride * height);
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(rows_.data() + (height - 1 - row) * stride, image.pixels().data() + row * width,
                    stride);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The copied rows follow each other without padding, so GL must not assume any row alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The entry points at the image rather than copying it, so it is only usable while that image
    // exists.
    return {texture, &image};
}

}  // namespace engine
