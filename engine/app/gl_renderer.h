// GlRenderer: draws the 3D world from the engine's render state (OpenGL 3.3 core).
//
//   GlRenderer renderer(targets);           // with the window's context current
//   renderer.Render(registry, viewport);    // once a frame, in the Render phase
//
// Every enabled camera draws, lowest depth first; cameras with a target texture draw first, into
// their framebuffer (RenderTargetCache), the others into `screenViewport` (drawable pixels of the
// window's framebuffer) shrunk to their `rect`. Each camera clears as its flags say, then draws the
// renderers on its culling mask:
//   meshes      lit primitives in their first material's colour (white without one), instanced per
//               shape; round shapes as finely as their size on screen asks (MeshDetail); a material
//               in the transparent queue or with alpha below 1 is blended, farthest first, after
//               the opaque ones; a material float "_Tiles" (Material::kTilesProperty) lays a soft
//               checker of tiles that many world units wide over the mesh (for floors);
//   sky         behind the opaque meshes of a camera clearing with Skybox, RenderSettings' sky
//               gradient (GlSky);
//   effects     sprites, lines, trails, particles, range rings and lightning (WorldGeometry),
//               unlit and blended, after the meshes.
// Lighting: the first enabled directional Light (colour times intensity), else a white light from
// the default sun direction, plus the first kMaxLights enabled point and spot lights (fading
// smoothly to 0 at their range, spots to their cone's edge) and RenderSettings' ambient. A sun
// whose `shadows` is not None casts shadows of every opaque mesh whose shadowCastingMode is not Off
// (GlShadowMap, fitted to each camera's view; `shadowStrength` darkens them); fog as
// RenderSettings says, by view distance. Faces are not culled (mirroring scales stay visible);
// meshes whose bounds lie wholly outside the camera's frustum are skipped.
// Outlines: the meshes under an enabled Outline get an inverted hull `width` screen pixels wide in
// its colour, drawn after the opaque meshes with depth testing, so the outline shows where the
// shape's edge is visible (every mode draws the visible outline).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/app/gl_mesh.h"
#include "engine/app/gl_shader.h"
#include "engine/app/gl_shadow_map.h"
#include "engine/app/gl_sky.h"
#include "engine/app/gl_vertex_stream.h"
#include "engine/app/mesh_detail.h"
#include "engine/app/world_geometry.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class Camera;
class Frustum;
class RenderRegistry;
class RenderTargetCache;

class Light;

class GlRenderer {
public:
    explicit GlRenderer(RenderTargetCache& targets);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(RenderRegistry& registry, const Rect& screenViewport);

private:
    static constexpr std::size_t kShapes = kPrimitiveTypeCount;
    /// A mesh per shape, then the coarser levels of the round shapes.
    static constexpr std::size_t kRoundShapes = 4;
    static constexpr std::size_t kSlots = kShapes + kRoundShapes * (MeshDetail::kLevels - 1);
    static constexpr std::size_t kMaxLights = 8;
    struct Transparent {
        float viewDepth;  // view-space z: more negative is farther
        std::size_t slot;
        MeshInstance instance;
    };
    struct LightUniforms {
        GLint count, position, tint, spot;
    };
    struct Uniforms {
        GLint viewProjection, view, lightDirection, lightColor, ambient, fogMode, fogParams,
            fogColor, shadowMatrix, shadowStrength, shadowOffset;
    };

    void RenderCamera(RenderRegistry& registry, const Camera& camera, const Rect& viewport);
    /// The camera's meshes into the draw lists; shadow casters too when `shadows`.
    void Collect(RenderRegistry& registry, const Camera& camera, const Matrix4x4& view,
                 const Frustum& frustum, const MeshDetail& detail, bool shadows);
    /// The mesh `shape` draws with where `model` puts it.
    std::size_t SlotOf(PrimitiveType shape, const Matrix4x4& model, const MeshDetail& detail) const;
    void UploadInstances();
    /// The casters' depth from the sun, when it casts shadows; sets the shadow uniforms' values.
    void DrawShadows(const Light* sun, const Camera& camera);
    void DrawOpaque() const;
    void DrawTransparent() const;
    void CollectOutlines(RenderRegistry& registry, const Camera& camera, const Frustum& frustum,
                         const MeshDetail& detail);
    void DrawOutlines(RenderRegistry& registry, const Matrix4x4& view,
                      const Matrix4x4& viewProjection, const Rect& viewport);
    /// Gathers the point and spot lights; returns how many.
    int CollectLights(RenderRegistry& registry);
    /// The gathered lights into a point-light program (in use).
    void UploadLights(const LightUniforms& lights) const;
    void DrawEffects();
    void SetFrameUniforms(const GlShader& shader, const Uniforms& uniforms,
                          RenderRegistry& registry, const Matrix4x4& view,
                          const Matrix4x4& viewProjection) const;

    RenderTargetCache& targets_;
    /// A lit program variant: bit 0 the sun's shadows, bit 1 point and spot lights.
    struct LitProgram {
        std::unique_ptr<GlShader> shader;
        Uniforms uniforms{};
        LightUniforms lights{};
    };
    static constexpr std::size_t kLitVariants = 4;
    std::array<LitProgram, kLitVariants> lit_;
    GlShader effectShader_;
    GlShader outlineShader_;
    Uniforms effect_{};
    Uniforms outline_{};
    GLint outlineWidth_ = -1;
    std::array<std::unique_ptr<GlMesh>, kSlots> meshes_;
    std::array<std::array<std::size_t, MeshDetail::kLevels>, kShapes> slots_{};
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;  // bytes

    // Reused every camera.
    std::vector<Camera*> cameras_;
    std::array<std::vector<MeshInstance>, kSlots> opaque_;
    std::vector<Transparent> transparent_;
    std::vector<MeshInstance> instances_;
    std::array<std::size_t, kSlots> opaqueFirst_{};
    std::size_t transparentFirst_ = 0;
    std::array<std::vector<MeshInstance>, kSlots> casters_;
    std::array<std::size_t, kSlots> casterFirst_{};
    GlShadowMap shadows_;
    GlSky sky_;
    Matrix4x4 shadowMatrix_;
    float shadowStrength_ = 0.f;
    std::array<std::vector<MeshInstance>, kSlots> outlined_;
    std::array<std::vector<float>, kSlots> outlineWidths_;
    std::array<std::size_t, kSlots> outlineFirst_{};
    std::vector<MeshRenderer*> outlineMeshes_;
    int lightCount_ = 0;
    std::array<float, 4 * kMaxLights> lightPosition_{};
    std::array<float, 4 * kMaxLights> lightTint_{};
    std::array<float, 4 * kMaxLights> lightSpot_{};
    WorldGeometry effects_;
    GlVertexStream stream_;
};

}  // namespace engine
