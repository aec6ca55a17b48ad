/*
 * Keeps a material's look in one table per kind of value plus a keyword list, and looks both up by
 * name. Getters turn a missing entry into a fixed default, so callers need no check first. Tiling
 * has no table of its own: it shares the vector table under a derived name, so copying the tables
 * carries it along.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

namespace {
template <typename T>
T ValueOr(const T* value, const T& fallback) {
    return value != nullptr ? *value : fallback;
}
}  // namespace

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {
    // Without this entry color() would fall back to the black that GetColor gives for a missing
    // name.
    SetColor(Color::white);
}

Material::Material(const Material& source)
    : Object(), name(source.name), shader(source.shader), renderQueue(source.renderQueue) {
    CopyPropertiesFromMaterial(source);
}

Color Material::GetColor(std::string_view property) const {
    return ValueOr(colors_.Find(property), Color::black);
}

float Material::GetFloat(std::string_view property) const {
    return ValueOr(floats_.Find(property), 0.f);
}

const std::string& Material::GetTexture(std::string_view property) const {
    // Static, so the reference returned for a missing name stays valid. A found one points into
    // the table, and adding another texture can invalidate it.
    static const std::string none;
    const std::string* texture = textures_.Find(property);
    return texture != nullptr ? *texture : none;
}

Vector4 Material::GetVector(std::string_view property) const {
    return ValueOr(vectors_.Find(property), Vector4());
}

namespace {

std::string TilingName(std::string_view property) {
    return std::string(property) + "_ST";
}

}  // namespace

Vector2 Material::GetTextureScale(std::string_view property) const {
    const Vector4* tiling = vectors_.Find(TilingName(property));
    return tiling != nullptr ? Vector2(tiling->x, tiling->y) : Vector2(1.f, 1.f);
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    const std::string name = TilingName(property);
    const Vector4* tiling = vectors_.Find(name);
    // Keeps the offset half of the vector: with (1, 1, 0.5, 0) stored, scale (2, 3) gives (2, 3,
    // 0.5, 0).
    const Vector4 kept = tiling != nullptr ? *tiling : Vector4(1.f, 1.f, 0.f, 0.f);
    vectors_.Set(name, Vector4(scale.x, scale.y, kept.z, kept.w));
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.Has(property) || floats_.Has(property) || textures_.Has(property) ||
           vectors_.Has(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword at most once in the list.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    // Assignment replaces whole tables instead of merging, so properties and keywords that only
    // this material had are gone afterwards.
    colors_ = source.colors_;
    floats_ = source.floats_;
    textures_ = source.textures_;
    vectors_ = source.vectors_;
    keywords_ = source.keywords_;
}

}  // namespace engine
