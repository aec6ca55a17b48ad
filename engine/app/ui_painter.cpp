/*
 * Turns the canvases and off-screen indicators of a frame into one triangle list, then draws that
 * list in a single pass. Paint empties the mesh, adds the indicators, sorts the canvases into
 * units and walks each unit's hierarchy, which hands every graphic on to the mesh. No GL draw call
 * happens until Draw, which goes through the finished batches in the order they were added, so the
 * order of adding decides what lies on top. AddUnit sets the projection, clipping_ and
 * worldToScreen_ that the walk below it relies on, so it must finish one unit before the next
 * begins.
 */
#include "engine/app/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/app/render_target_cache.h"
#include "engine/app/text_renderer.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/off_screen_indicator.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"

namespace engine {
namespace {

/// Screen pixels one world unit spans at `point`, seen through `camera`.
float ScreenPixelsPerWorldUnit(const Camera& camera, const Vector3& point) {
    const float height = static_cast<float>(Screen::height());
    // orthographicSize is half the visible height: size 5 on a 1920 pixel high screen gives 1920 /
    // 10 = 192 pixels per unit. The floor keeps a zero size from dividing by zero.
    if (camera.orthographic) return height / (2.f * std::max(camera.orthographicSize, 1e-3f));
    const Transform& eye = *camera.transform();
    // Depth is measured along the view direction, not as straight distance, because perspective
    // scales by it. A point at or behind the eye counts as 0.01 away, which keeps the result
    // finite and positive.
    const float depth = std::max(Vector3::Dot(point - eye.position(), eye.forward()), 1e-2f);
    // With a 60 degree field of view at depth 10, half the visible height is 10 * tan(30°) = 5.77,
    // so 1920 / 11.55 gives about 166 pixels per unit.
    const float halfHeight = depth * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return height / (2.f * halfHeight);
}

// Vertices arrive in world space, so no per-object matrix is needed and shapes of different
// objects can share a draw call.
constexpr const char* kVertex = R"(layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The product lets one shader serve everything: a white texel gives the plain vertex colour, and
// white glyphs take their run's colour.
constexpr const char* kFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr float kIndicatorLength = 48.f;  // screen pixels, tip to base
constexpr float kIndicatorWidth = 40.f;
constexpr Rect kWholeTexture{0.f, 0.f, 1.f, 1.f};
constexpr Rect kTopDownTexture{0.f, 1.f, 1.f, -1.f};  // images uploaded top row first

// No clip means unbounded, so the rect itself is the result. Rects that don't overlap give an
// empty rect, not a missing one, which would mean unclipped: clip 0..100 with rect 150..200 gives
// xMin 150 and xMax max(150, 100) = 150, width 0. A negative width would be refused by glScissor.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) return rect;
    const float xMin = std::max(clip->xMin(), rect.xMin());
    const float yMin = std::max(clip->yMin(), rect.yMin());
    const float xMax = std::max(xMin, std::min(clip->xMax(), rect.xMax()));
    const float yMax = std::max(yMin, std::min(clip->yMax(), rect.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Looks only at the component's own switch; Walk has already turned away inactive objects.
template <typename T>
const T* Enabled(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component != nullptr && component->enabled() ? component : nullptr;
}

void SetScissor(const Rect& rect) {
    glScissor(static_cast<GLint>(std::floor(rect.x)), static_cast<GLint>(std::floor(rect.y)),
              static_cast<GLsizei>(std::ceil(rect.width)),
              static_cast<GLsizei>(std::ceil(rect.height)));
}

/// Eight copies of the glyphs around them in the outline colour, added before the text so it lies
/// on top.
void AddOutline(UiMesh& mesh, const Text& text, const std::vector<TextRenderer::Quad>& quads,
                const Matrix4x4& toWorld, float alpha) {
    // The outline has its own colour and does not take the text's, but the tint and the group
    // alpha still apply, so it fades along with the glyphs.
    Color color = text.outlineColor * text.tint;
    color.a *= alpha;
    if (color.a <= 0.f || text.outlineWidth <= 0.f) return;
    // 1/√2, so diagonal copies lie as far out as the straight ones: width 2 shifts by 1.414 on
    // both axes, a distance of 2.
    constexpr float kDiagonal = 0.7071f;
    const Vector2 directions[] = {{1, 0},
                                  {-1, 0},
                                  {0, 1},
                                  {0, -1},
                                  {kDiagonal, kDiagonal},
                                  {-kDiagonal, kDiagonal},
                                  {kDiagonal, -kDiagonal},
                                  {-kDiagonal, -kDiagonal}};
    for (const Vector2& direction : directions)
        for (const TextRenderer::Quad& quad : quads) {
            Rect shifted = quad.rect;
            shifted.x += direction.x * text.outlineWidth;
            shifted.y += direction.y * text.outlineWidth;
            mesh.AddRect(toWorld, shifted, kTopDownTexture, color, quad.texture);
        }
}

}  // namespace

UiPainter::UiPainter(const RenderTargetCache& targets, TextRenderer& text)
    : targets_(targets), text_(text), shader_(kVertex, kFragment) {
    projectionUniform_ = shader_.Uniform("uProjection");
    const unsigned char white[4] = {255, 255, 255, 255};
    // One white pixel stands in wherever a shape has no texture, so flat shapes need no shader of
    // their own.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiPainter::~UiPainter() {
    glDeleteTextures(1, &white_);
}

void UiPainter::Paint(UiRegistry* ui, RenderRegistry* render, const Letterbox& letterbox) {
    mesh_.Clear();
    // Entry 0 is rebuilt each frame for screen pixels, with the origin at the bottom left; AddUnit
    // appends the world-space cameras after it. Batches refer to these by index, so the list must
    // stay untouched until Draw is done.
    projections_.assign(1, Matrix4x4::Ortho(0.f, static_cast<float>(Screen::width()), 0.f,
                                            static_cast<float>(Screen::height()), -1.f, 1.f));
    // Text is rasterised at a size that depends on this scale, so it must be set before any unit
    // is walked.
    pixelsPerScreenPixel_ = letterbox.scale();
    if (render != nullptr) AddIndicators(*render);
    if (ui != nullptr) {
        CollectUnits(*ui);
        for (const Unit& unit : units_) AddUnit(unit, render);
    }
    Draw(letterbox);
    // Must follow Draw: the batches hold bare texture names, and EndFrame may delete textures.
    text_.EndFrame();
}

void UiPainter::CollectUnits(const UiRegistry& ui) {
    units_.clear();
    const std::vector<Canvas*>& canvases = ui.canvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Canvas* canvas = canvases[i];
        // A nested canvas without its own sorting is reached by its parent's walk; listing it here
        // too would draw it twice.
        if (!canvas->isRootCanvas() && !canvas->overrideSorting) continue;
        const Canvas* root = canvas->rootCanvas();
        units_.push_back({canvas, root->renderMode == RenderMode::ScreenSpaceOverlay,
                          canvas->effectiveSortingOrder(), i});
    }
    // Earlier means further beneath, so a camera canvas of order 100 still lies under an overlay
    // canvas of order 0. The registry position is unique, so no two units tie and the unstable
    // sort gives the same order every frame.
    std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.order != b.order) return a.order < b.order;
        return a.enabled < b.enabled;
    });
}

void UiPainter::AddUnit(const Unit& unit, RenderRegistry* render) {
    const Canvas* root = unit.canvas->rootCanvas();
    // Clip rects are in screen pixels, which means nothing for a canvas placed in the world, so
    // masks are ignored there.
    clipping_ = root->renderMode != RenderMode::WorldSpace;
    worldToScreen_ = 1.f;
    if (clipping_) {
        mesh_.SetProjection(0);
    } else {
        const Camera* camera = root->worldCamera.Get();
        if (camera == nullptr && render != nullptr) camera = render->mainCamera();
        if (camera == nullptr) return;
        // Measured once at the canvas's position and used for all its texts, even when a tilted
        // canvas spans several depths.
        worldToScreen_ = ScreenPixelsPerWorldUnit(*camera, unit.canvas->transform()->position());
        // The view matrix is included because vertices are already in world space. Each
        // world-space unit gets an entry of its own, even when two share a camera.
        projections_.push_back(camera->projectionMatrix() * camera->worldToCameraMatrix());
        mesh_.SetProjection(static_cast<int>(projections_.size() - 1));
    }
    const GameObject& object = *unit.canvas->gameObject();
    const Transform* parent = object.transform()->parent();
    // A unit can start in the middle of the tree, where Walk never sees the groups above it. The
    // lookup starts at the parent because Walk applies the object's own group, which would
    // otherwise count twice.
    const float above = parent != nullptr ? CanvasGroup::GroupAlpha(*parent->gameObject()) : 1.f;
    // Screen-space UI never spills into the letterbox bars, masked or not.
    const std::optional<Rect> screen =
        clipping_ ? std::optional<Rect>(Rect(Vector2::zero, UiRegistry::screenSize()))
                  : std::nullopt;
    Walk(object, above, screen, true);
}

void UiPainter::Walk(const GameObject& object, float alpha, std::optional<Rect> clip,
                     bool unitRoot) {
    // Ends the whole subtree, whereas a disabled graphic further down hides only itself.
    if (!object.activeInHierarchy()) return;
    // The unit's own root is exempt; otherwise a canvas that overrides sorting would return here
    // and never be drawn.
    if (!unitRoot) {
        const Canvas* nested = Enabled<Canvas>(object);
        if (nested != nullptr && nested->overrideSorting) return;  // a unit of its own
    }
    // An inherited 0.5 and a group of 0.5 give 0.25, or 0.5 if the group ignores its parents.
    // Alpha and clip are passed by value, so changes reach the children but not the siblings.
    if (const CanvasGroup* group = Enabled<CanvasGroup>(object))
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    if (clipping_ && Enabled<RectMask2D>(object) != nullptr) {
        if (const RectTransform* rect = RectTransformOf(&object))
            clip = Intersect(clip, rect->WorldRect());
    }
    // Set again for every object, since the walk of an earlier sibling's subtree may have left a
    // narrower clip in the mesh. Coming after the mask test, it also clips a graphic on the mask's
    // own object.
    mesh_.SetClip(clip);
    if (const Graphic* graphic = Enabled<Graphic>(object)) AddGraphic(*graphic, alpha);
    for (const Transform* child : object.transform()->children())
        Walk(*child->gameObject(), alpha, clip, false);
}

void UiPainter::AddGraphic(const Graphic& graphic, float alpha) {
    const RectTransform* transform = graphic.rectTransform();
    if (transform == nullptr) return;
    const Rect rect = transform->rect();  // brings the layout up to date first
    const Matrix4x4& toWorld = transform->localToWorldMatrix();
    Color color = graphic.color * graphic.tint;
    color.a *= alpha;
    // A clear image (a full-screen touch area, a faded cover) changes no pixel: software GL
    // would still blend every one of them.
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (color.a > 0.f) AddImage(*image, toWorld, rect, color);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        if (color.a <= 0.f) return;
        // A RawImage without a texture is drawn white, but one whose texture has no GL name (0) is
        // skipped.
        const GLuint texture = raw->texture ? targets_.ColorTexture(*raw->texture) : white_;
        if (texture != 0) mesh_.AddRect(toWorld, rect, raw->uvRect, color, texture);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        // The length of the matrix's first column: how many world units one canvas unit spans
        // along x.
        const float unitsToScreen = Vector3(toWorld[0], toWorld[1], toWorld[2]).magnitude();
        // A canvas scale of 0.01, 192 screen pixels per world unit and a letterbox scale of 0.5
        // give 0.96 drawable pixels per unit. The floor keeps an object scaled to zero from asking
        // for size 0.
        const float pixelsPerUnit =
            std::max(unitsToScreen * worldToScreen_ * pixelsPerScreenPixel_, 0.01f);
        const std::vector<TextRenderer::Quad>& quads = text_.Layout(*text, rect, pixelsPerUnit);
        AddOutline(mesh_, *text, quads, toWorld, alpha);
        const std::vector<TextRun>& runs = text->runs();
        for (const TextRenderer::Quad& quad : quads) {
            // The run's colour takes the place of the graphic's; tint and group alpha still apply.
            Color runColor = runs[quad.run].style.color * graphic.tint;
            runColor.a *= alpha;
            mesh_.AddRect(toWorld, quad.rect, kTopDownTexture, runColor, quad.texture);
        }
    }
}

void UiPainter::AddImage(const Image& image, const Matrix4x4& toWorld, const Rect& rect,
                         Color color) {
    const SpriteTextures::Entry sprite = sprites_.Find(image.sprite);
    const GLuint texture = sprite.texture != 0 ? sprite.texture : white_;
    // The order of these cases matters: Filled and Sliced images win over preserveAspect, and
    // without sprite pixels to measure, both Sliced and preserveAspect fall through to the plain
    // stretched rect.
    if (image.type == Image::Type::Filled) {
        mesh_.AddFilled(toWorld, rect, image, color, texture);
    } else if (image.type == Image::Type::Sliced && sprite.image != nullptr) {
        AddSliced(toWorld, rect, sprite, color);
    } else if (image.preserveAspect && sprite.image != nullptr) {
        const float aspect =
            static_cast<float>(sprite.image->width()) / static_cast<float>(sprite.image->height());
        // Only the side that is too long shrinks, around the rect's centre. A 200 x 100 sprite
        // (aspect 2) in a 300 x 100 rect becomes 200 wide, starting 50 in; in a 100 x 100 rect it
        // becomes 50 high.
        Rect fitted = rect;
        if (rect.width > rect.height * aspect)
            fitted.width = rect.height * aspect;
        else
            fitted.height = rect.width / aspect;
        fitted.x = rect.center().x - 0.5f * fitted.width;
        fitted.y = rect.center().y - 0.5f * fitted.height;
        mesh_.AddRect(toWorld, fitted, kWholeTexture, color, texture);
    } else {
        mesh_.AddRect(toWorld, rect, kWholeTexture, color, texture);
    }
}

void UiPainter::AddSliced(const Matrix4x4& toWorld, const Rect& rect,
                          const SpriteTextures::Entry& sprite, Color color) {
    const auto width = static_cast<float>(sprite.image->width());
    const auto height = static_cast<float>(sprite.image->height());
    const Vector4 border = sprite.image->border;  // left, bottom, right, top
    // Borders wider than the rect shrink together so the corners still meet.
    const float across = border.x + border.z;
    const float up = border.y + border.w;
    // One factor serves both axes, so corners keep their proportions. Borders of 30 and 30 in a
    // rect 40 wide give 40 / 60 = 0.67: each corner is 20 wide and the middle column vanishes. A
    // zero border sum is left out to avoid dividing by zero.
    const float shrink = std::min(
        {1.f, across > 0.f ? rect.width / across : 1.f, up > 0.f ? rect.height / up : 1.f});
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x * shrink,
                         rect.xMax() - border.z * shrink, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y * shrink,
                         rect.yMax() - border.w * shrink, rect.yMax()};
    // Texture cuts use the full border even when the corners shrink, so a corner shows all its
    // art, only smaller: 30 of 100 pixels is always u 0.3.
    const float us[4] = {0.f, border.x / width, 1.f - border.z / width, 1.f};
    const float vs[4] = {0.f, border.y / height, 1.f - border.w / height, 1.f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect part = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // Zero borders and squeezed-out middles leave empty cells, which add no vertices.
            if (part.width <= 0.f || part.height <= 0.f) continue;
            mesh_.AddRect(toWorld, part,
                          Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color,
                          sprite.texture);
        }
}

void UiPainter::AddIndicators(RenderRegistry& render) {
    const Camera* camera = render.mainCamera();
    if (camera == nullptr) return;
    // Placements are in screen pixels, so the arrows need projection 0 and no clip, whatever the
    // mesh was last set to.
    mesh_.SetProjection(0);
    mesh_.SetClip(std::nullopt);
    for (const OffScreenIndicator* indicator : render.offScreenIndicators()) {
        const IndicatorPlacement placement = indicator->Placement(*camera);
        if (!placement.offScreen) continue;
        const Quaternion turn = Quaternion::Euler(0.f, 0.f, placement.angle);
        const Vector3 along = turn * Vector3::right;
        const Vector3 across = turn * Vector3::up;
        const Vector3 at(placement.position.x, placement.position.y, 0.f);
        // The tip, then the two base corners. At (100, 100) with angle 0 they are (124, 100), (76,
        // 80) and (76, 120), an arrow pointing right and centred on the placement.
        const Vector3 corners[3] = {
            at + along * (kIndicatorLength * 0.5f),
            at - along * (kIndicatorLength * 0.5f) - across * (kIndicatorWidth * 0.5f),
            at - along * (kIndicatorLength * 0.5f) + across * (kIndicatorWidth * 0.5f)};
        mesh_.AddWorldTriangle(corners, indicator->color, white_);
    }
}

void UiPainter::Draw(const Letterbox& letterbox) {
    if (mesh_.batches().empty()) return;
    const Rect& viewport = letterbox.viewport();
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    shader_.Use();
    glActiveTexture(GL_TEXTURE0);
    // All vertices go up once; each batch then draws its own range of them.
    stream_.Upload(mesh_.vertices());
    // Matches no index, so the first batch always sets the uniform; later ones do so only when the
    // projection changes.
    int projection = -1;
    for (const UiMesh::Batch& batch : mesh_.batches()) {
        if (batch.state.projection != projection) {
            projection = batch.state.projection;
            glUniformMatrix4fv(projectionUniform_, 1, GL_FALSE,
                               projections_[static_cast<std::size_t>(projection)].data());
        }
        // Set for every batch, because the scissor keeps its last value and an unclipped batch
        // would inherit the previous clip. The viewport as fallback keeps world-space canvases out
        // of the bars too.
        SetScissor(batch.state.clip ? letterbox.ScreenToDrawable(*batch.state.clip) : viewport);
        glBindTexture(GL_TEXTURE_2D, batch.state.texture);
        GlVertexStream::Draw(batch.first, batch.count);
    }
    // Scissoring also limits glClear, so leaving it on would confine a later clear to the last
    // batch's rect.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace engine
