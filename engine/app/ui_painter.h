// UiPainter: draws the UI from the engine's UI state, over the 3D picture.
//
// Canvases draw in the order the event system hit-tests them: overlay canvases above the others,
// then by sorting order, then in the order they were enabled. A nested canvas draws with its parent
// unless it overrides sorting. Within a canvas the hierarchy draws parents first, siblings in
// order. Screen-space canvases (overlay and camera) draw in screen pixels (1080 x 1920 unless the
// game changed Screen) through the letterbox; world-space canvases draw through their camera (or
// the main camera) without depth testing.
//
// What is drawn:
//   Image      its sprite (SpriteTextures; flat colour without one) tinted by its colour, over its
//              rect, or the filled part of it (UiMesh); Sliced images keep the sprite's border at
//              one texture pixel per canvas unit (shrunk when the rect is smaller) and stretch the
//              middle; `preserveAspect` fits a Simple image's sprite inside the rect;
//   RawImage   the colour texture of its RenderTexture (what its camera drew), white without one;
//   Text       the quads of TextRenderer, each in its run's colour;
//   widgets    nothing of their own: buttons, toggles, sliders, dropdowns and scroll views are the
//              graphics on their objects and children.
// Colours are graphic colour x tint, with the canvas groups' alphas multiplied down the tree (a
// group that ignores its parents starts again). RectMask2D clips what is below it to its rect.
// Off-screen indicators draw first, as arrows of their colour at the main camera's placement.
#pragma once

#include <optional>
#include <vector>

#include "engine/app/gl_shader.h"
#include "engine/app/gl_vertex_stream.h"
#include "engine/app/letterbox.h"
#include "engine/app/sprite_textures.h"
#include "engine/app/ui_mesh.h"
#include "engine/math/matrix4x4.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RenderRegistry;
class RenderTargetCache;
class TextRenderer;
class UiRegistry;

class UiPainter {
public:
    /// Both must outlive the painter; needs the window's GL context.
    UiPainter(const RenderTargetCache& targets, TextRenderer& text);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Either registry may be missing (nothing of it is drawn).
    void Paint(UiRegistry* ui, RenderRegistry* render, const Letterbox& letterbox);

private:
    struct Unit {
        const Canvas* canvas;
        bool overlay;
        int order;
        std::size_t enabled;  // position in the registry
    };

    void CollectUnits(const UiRegistry& ui);
    void AddUnit(const Unit& unit, RenderRegistry* render);
    void Walk(const GameObject& object, float alpha, std::optional<Rect> clip, bool unitRoot);
    void AddGraphic(const Graphic& graphic, float alpha);
    void AddImage(const Image& image, const Matrix4x4& toWorld, const Rect& rect, Color color);
    void AddSliced(const Matrix4x4& toWorld, const Rect& rect, const SpriteTextures::Entry& sprite,
                   Color color);
    void AddIndicators(RenderRegistry& render);
    void Draw(const Letterbox& letterbox);

    const RenderTargetCache& targets_;
    TextRenderer& text_;
    GlShader shader_;
    GLint projectionUniform_ = -1;
    GlVertexStream stream_;
    GLuint white_ = 0;
    SpriteTextures sprites_;
    UiMesh mesh_;
    std::vector<Unit> units_;
    std::vector<Matrix4x4> projections_;  // 0: screen pixels
    float pixelsPerScreenPixel_ = 1.f;
    bool clipping_ = true;  // false while walking a world-space canvas
    // Screen pixels per world unit where the current unit is drawn (1 for screen-space canvases),
    // so world-space text is rasterised at the size it shows.
    float worldToScreen_ = 1.f;
};

}  // namespace engine
