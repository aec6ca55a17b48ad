// UiMesh: one frame of UI triangles in draw order, cut into batches that share a texture, a clip
// rect and a projection, so the painter draws each batch with one call.
//
// Shapes are given in a graphic's local space (canvas units) with its local-to-world matrix;
// vertices are stored in world space. Texture ids are opaque here (GL names). The lists are reused
// from frame to frame: `Clear` keeps their memory.
//
// Filled images: Horizontal/Vertical keep `fillAmount` of the rect from the origin side;
// the radial methods sweep a fan from a centre, `fillAmount` of the way round, measured in the
// rect's normalised square (as the common engine does, so 0.5 always covers half):
//   Radial360  centre of the rect; origin 0 bottom, 1 right, 2 top, 3 left;
//   Radial180  middle of an edge;  origin 0 bottom, 1 right, 2 top, 3 left;
//   Radial90   a corner;           origin 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left
// (the origins go round counter-clockwise, as image.h numbers them), sweeping clockwise from the
// origin side or counter-clockwise towards it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/app/vertex.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/ui/image.h"

namespace engine {

class UiMesh {
public:
    struct State {
        uint32_t texture = 0;
        std::optional<Rect> clip;  ///< screen pixels; none: unclipped
        int projection = 0;        ///< index into the painter's projections

        friend bool operator==(const State&, const State&) = default;
    };
    struct Batch {
        State state;
        int first = 0;  ///< first vertex
        int count = 0;  ///< vertices
    };

    void Clear();
    /// Clip and projection for the shapes that follow (the texture comes with each shape).
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    void SetProjection(int projection) { projection_ = projection; }

    /// `rect` in local space, textured with `uv` (texture space, v up).
    void AddRect(const Matrix4x4& toWorld, const Rect& rect, const Rect& uv, Color color,
                 uint32_t texture);
    /// The visible part of a Filled image (`fillAmount` 0 adds nothing).
    void AddFilled(const Matrix4x4& toWorld, const Rect& rect, const Image& image, Color color,
                   uint32_t texture);
    /// A triangle with corners in world space.
    void AddWorldTriangle(const Vector3 (&corners)[3], Color color, uint32_t texture);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// Starts a batch unless the last one already draws with this state.
    void Use(uint32_t texture);
    void AddRadial(const Matrix4x4& toWorld, const Rect& rect, const Image& image, Color color,
                   uint32_t texture);
    /// A point of the rect's normalised square as a vertex.
    Vertex At(const Matrix4x4& toWorld, const Rect& rect, Vector2 unit, Color color) const;

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<float> angles_;  // scratch for radial fills
    std::optional<Rect> clip_;
    int projection_ = 0;
};

}  // namespace engine
