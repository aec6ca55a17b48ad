// Material: how a renderer's surface looks — a shader name for the front end plus named colour,
// float, texture and vector properties and shader keywords.
//
// Materials are shared: scene data makes them (usually registered with `Resources`) and renderers
// hold them by `std::shared_ptr`. `Renderer::material()` gives a renderer its own copy so a change
// touches only that renderer. The main colour is the "_Color" property (white unless set).
// Reading a property that was never set gives black, 0, an empty texture name or a zero vector.
// Textures are named, not loaded: the front end resolves the name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/material_property_table.h"

namespace engine {

class Material final : public Object {
public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;
    /// A float the front end reads: lays a soft checker of tiles this many world units wide over
    /// the surface (for floors).
    static constexpr const char* kTilesProperty = "_Tiles";

    explicit Material(std::string shaderName = "Standard", std::string materialName = "");
    /// A copy with its own identity: name, shader, queue, properties and keywords.
    explicit Material(const Material& source);
    Material& operator=(const Material&) = delete;

    std::string name;
    std::string shader;
    int renderQueue = kGeometryQueue;

    Color color() const { return GetColor(kColorProperty); }
    void SetColor(const Color& value) { SetColor(kColorProperty, value); }

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value) { colors_.Set(property, value); }
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_.Set(property, value); }
    const std::string& GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string textureName) {
        textures_.Set(property, std::move(textureName));
    }
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value) {
        vectors_.Set(property, value);
    }
    /// A texture's tiling, kept as the vector "<property>_ST" (scale x, y, offset x, y); (1, 1)
    /// until set.
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    /// True when a property of any kind has this name.
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    /// Takes every property and keyword of `source` (name, shader and queue stay).
    void CopyPropertiesFromMaterial(const Material& source);

    const MaterialPropertyTable<Color>& colors() const { return colors_; }
    const MaterialPropertyTable<float>& floats() const { return floats_; }
    const MaterialPropertyTable<std::string>& textures() const { return textures_; }
    const MaterialPropertyTable<Vector4>& vectors() const { return vectors_; }

private:
    MaterialPropertyTable<Color> colors_;
    MaterialPropertyTable<float> floats_;
    MaterialPropertyTable<std::string> textures_;
    MaterialPropertyTable<Vector4> vectors_;
    std::vector<std::string> keywords_;
};

}  // namespace engine
