/*
 * Draws each camera's view of the scene with OpenGL, from shader source to draw calls. For a
 * camera, the registry's renderers are culled and sorted into per-mesh lists, the lists are packed
 * into one instance buffer, and the passes then draw ranges of that buffer: shadow map, opaque,
 * sky, transparent, outlines and effects. The passes share member state, so their order matters:
 * the range starts come from the upload, and the shadow strength and light count pick the lit
 * program. Blending, culling and depth writes are put back after each pass that changes them,
 * because the next pass relies on the defaults. Everything here needs the GL context to be
 * current.
 */
#include "engine/app/gl_renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/app/gl_shadow_map.h"
#include "engine/app/render_target_cache.h"
#include "engine/core/game_object.h"
#include "engine/math/frustum.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/outline.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Fog by view distance; 0 off, 1 linear, 2 exp, 3 exp squared. Shared by both programs.
constexpr const char* kFog = R"(
uniform int uFogMode;
uniform vec3 uFogParams;  // start, end, density
uniform vec3 uFogColor;
vec3 ApplyFog(vec3 color, float distance) {
    float keep = 1.0;
    if (uFogMode == 1) keep = (uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4);
    else if (uFogMode == 2) keep = exp(-uFogParams.z * distance);
    else if (uFogMode == 3) keep = exp(-pow(uFogParams.z * distance, 2.0));
    return mix(uFogColor, color, clamp(keep, 0.0, 1.0));
}
)";

// Attribute locations have to agree with the layout GlMesh feeds. A mat4 takes four locations and
// a mat3 three, so aModel fills 2 to 5 and aNormalMatrix 7 to 9, which leaves 10 for the pattern.
// Uniforms are found by their text in the GlRenderer constructor, so a renamed one must change
// there too.
constexpr const char* kLitVertex = R"(layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in float aPattern;
uniform mat4 uViewProjection;
uniform mat4 uView;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;   // world to the shadow map's texture coordinates and depth
uniform float uShadowOffset;  // world units along the normal: the taps reach past the texel
out vec3 vShadow;
#endif
out vec3 vNormal;
out vec3 vWorldPosition;
out vec3 vViewPosition;
out vec4 vColor;
out float vPattern;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = aNormalMatrix * aNormal;
    vPattern = aPattern;
#ifdef SHADOWS
    // The map's projection is affine: worked out per vertex, it interpolates exactly.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowOffset, 1.0)).xyz;
#endif
    vWorldPosition = world.xyz;
    vViewPosition = (uView * world).xyz;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The sun (one directional light, shadowed through the shadow map with four filtered taps), up to
// kMaxLights point and spot lights with a smooth fall-off to their range, and an ambient that is a
// little brighter on faces turned up. Built four times: with POINT_LIGHTS for scenes that have them
// and SHADOWS for a sun that casts them, and without, since software GL pays for a loop or a branch
// on every fragment even when it runs no times.
constexpr const char* kLitFragment = R"(
#define MAX_LIGHTS 8
in vec3 vNormal;
in vec3 vWorldPosition;
in vec3 vViewPosition;
in vec4 vColor;
in float vPattern;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];  // xyz world position, w range
uniform vec4 uLightTint[MAX_LIGHTS];      // rgb colour x intensity
uniform vec4 uLightSpot[MAX_LIGHTS];      // xyz direction it shines, w cos(half angle); < -1 point
out vec4 fragColor;
#ifdef SHADOWS
float SunShadow() {
    vec3 at = vShadow;
    if (at.z >= 1.0) return 1.0;
    float lit = texture(uShadowMap, vec3(at.xy + vec2(-kShadowTap, -kShadowTap), at.z))
              + texture(uShadowMap, vec3(at.xy + vec2(kShadowTap, -kShadowTap), at.z))
              + texture(uShadowMap, vec3(at.xy + vec2(-kShadowTap, kShadowTap), at.z))
              + texture(uShadowMap, vec3(at.xy + vec2(kShadowTap, kShadowTap), at.z));
    return 1.0 - uShadowStrength * (1.0 - 0.25 * lit);
}
#endif
// A soft checker with a little shade per tile, so a wide floor does not read as one flat colour.
float Pattern() {
    vec2 cell = floor(vWorldPosition.xz / max(vPattern, 1e-3));
    float grain = fract(dot(cell, vec2(0.37, 0.61)));
    float shade = 0.96 + 0.035 * mod(cell.x + cell.y, 2.0) + 0.04 * grain;
    return vPattern > 0.0 ? shade : 1.0;
}
void main() {
    vec3 normal = normalize(vNormal);
    float sun = max(dot(normal, uLightDirection), 0.0);
#ifdef SHADOWS
    sun *= SunShadow();
#endif
    vec3 light = uAmbient * (0.75 + 0.25 * normal.y) + uLightColor * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPosition[i].xyz - vWorldPosition;
        float distance = length(toLight);
        vec3 l = toLight / max(distance, 1e-4);
        float x = clamp(distance / uLightPosition[i].w, 0.0, 1.0);
        float reach = (1.0 - x * x) * (1.0 - x * x);
        if (uLightSpot[i].w >= -1.0) {
            float cosine = dot(-l, uLightSpot[i].xyz);
            float outer = uLightSpot[i].w;
            reach *= smoothstep(outer, mix(outer, 1.0, 0.2), cosine);
        }
        light += uLightTint[i].rgb * reach * max(dot(normal, l), 0.0);
    }
#endif
    vec3 lit = vColor.rgb * Pattern() * light;
    fragColor = vec4(ApplyFog(lit, length(vViewPosition)), vColor.a);
}
)";

// Outlines as inverted hulls: the back faces of the mesh pushed out `uOutlineWidth` (NDC units)
// on screen, from the shape's centre outwards so flat-sided shapes stay closed at their corners.
constexpr const char* kOutlineVertex = R"(layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform vec2 uOutlineWidth;
out vec3 vViewPosition;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec4 clip = uViewProjection * world;
    vec3 outwards = mat3(aModel) * aPosition;
    vec2 along = (uViewProjection * vec4(outwards, 0.0)).xy;
    if (dot(along, along) > 1e-12) clip.xy += normalize(along) * uOutlineWidth * clip.w;
    vViewPosition = (uView * world).xyz;
    vColor = aColor;
    gl_Position = clip;
}
)";

// Effect vertices arrive in world space, so there is no model matrix and nothing is instanced.
// Locations 1 and 2 mean something else here than in the mesh programs: they follow the vertex
// stream, not MeshInstance.
constexpr const char* kEffectVertex = R"(layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec3 vViewPosition;
out vec2 vUv;
out vec4 vColor;
void main() {
    vViewPosition = (uView * vec4(aPosition, 1.0)).xyz;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Particles come with texture coordinates from 2 to 3 (WorldGeometry::kParticleUv): they draw as
// soft discs; everything else is flat.
constexpr const char* kEffectFragment = R"(
in vec3 vViewPosition;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (vUv.x >= 2.0) alpha *= smoothstep(0.5, 0.35, length(vUv - vec2(2.5)));
    fragColor = vec4(ApplyFog(vColor.rgb, length(vViewPosition)), alpha);
}
)";

// The outline pass shares the effect fragment; its hull has no texture coordinates.
constexpr const char* kOutlineFragment = R"(
in vec3 vViewPosition;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(ApplyFog(vColor.rgb, length(vViewPosition)), vColor.a);
}
)";

// The defines go first because the body's #ifdef lines read them, and the fog source precedes the
// body because GLSL needs ApplyFog declared before main calls it.
std::string Fragment(const char* body, const char* defines = "") {
    return std::string(defines) + kFog + body;
}

/// The lit program's defines for variant `index` (GlRenderer::LitVariant), with the shadow taps'
/// offset (one and a half texels).
std::string LitDefines(std::size_t index) {
    // The size is pasted in as text with ".0" behind it, so a map of 1024 texels would give "1.5 /
    // 1024.0", a floating-point constant in texture coordinates.
    std::string defines =
        "const float kShadowTap = 1.5 / " + std::to_string(GlShadowMap::kSize) + ".0;\n";
    // These bits must match the index RenderCamera builds: 0 is plain, 1 shadows, 2 point lights,
    // 3 both. The same text goes in front of the vertex and the fragment source, otherwise one
    // stage would declare vShadow without the other.
    if ((index & 1) != 0) defines += "#define SHADOWS\n";
    if ((index & 2) != 0) defines += "#define POINT_LIGHTS\n";
    return defines;
}

/// The tile size a material asks of the ground pattern ("_Tiles"), 0 for none.
float PatternOf(const Material* material) {
    // A material with no float properties at all skips the lookup by name, which would otherwise
    // run for each mesh and camera.
    if (material == nullptr || material->floats().entries().empty()) return 0.f;
    return material->GetFloat(Material::kTilesProperty);
}

/// The inverse transpose of `model`'s upper 3 x 3 into `normal` (column-major); a matrix that
/// flattens a direction keeps its cofactors, so the shape still shades.
void NormalMatrix(const Matrix4x4& model, float* normal) {
    // Reads go through (row, column) here, while the result below is written column by column as
    // GL expects.
    const auto m = [&model](int row, int column) { return model(row, column); };
    // Cofactors: for an invertible M, inverse transpose = cofactor matrix / det.
    float c[3][3];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Taking the next two rows and columns cyclically gives each cofactor its sign without
            // a separate step. For row 0, column 1 the indices are rows 1, 2 and columns 2, 0,
            // giving m12*m20 - m10*m22, which is already the negated minor.
            const int r0 = (row + 1) % 3, r1 = (row + 2) % 3;
            const int c0 = (column + 1) % 3, c1 = (column + 2) % 3;
            c[row][column] = m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0);
        }
    // Expansion along the first row reuses the cofactors just computed.
    const float det = m(0, 0) * c[0][0] + m(0, 1) * c[0][1] + m(0, 2) * c[0][2];
    // A scale of (2, 1, 1) has cofactors 1, 2, 2 and determinant 2, so the normals are scaled by
    // 0.5, 1, 1. A mirroring scale has a negative determinant, and dividing by it keeps the sign
    // right. For a scale of (1, 0, 1) the determinant is 0 and only the y cofactor survives, so
    // normals point along the flattened axis. The length does not matter, since the shader
    // normalises.
    const float scale = std::abs(det) > 1e-12f ? 1.f / det : 1.f;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) normal[column * 3 + row] = c[row][column] * scale;
}

// Builds the record the GPU reads. The matrix is copied as raw floats, so Matrix4x4 has to keep 16
// contiguous column-major values; the normal matrix is derived from the same model, so the two
// cannot disagree.
MeshInstance Instance(const Matrix4x4& model, const Color& color, float pattern = 0.f) {
    MeshInstance instance;
    std::memcpy(instance.model, model.data(), sizeof(instance.model));
    instance.color = color;
    NormalMatrix(model, instance.normal);
    instance.pattern = pattern;
    return instance;
}

// The first directional light in registry order wins and further ones are ignored. Null means
// there is none: SetFrameUniforms then falls back to a default light, and DrawShadows draws
// nothing.
const Light* Sun(RenderRegistry& registry) {
    for (const Light* light : registry.lights())
        if (light->type == LightType::Directional) return light;
    return nullptr;
}

/// The sun of a new scene: pitched 50 degrees down, turned 30 degrees left.
Vector3 DefaultLightForward() {
    return Quaternion::Euler(50.f, -30.f, 0.f) * Vector3::forward;
}

// Depth testing stays on but depth writes go off, so a blended surface is hidden by opaque ones
// yet does not block what is drawn after it. Alpha has its own factors so the target gathers
// coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
void BeginBlending() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

// Has to follow each BeginBlending, or later opaque draws would neither write depth nor replace
// the colour beneath them.
void EndBlending() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Either condition is enough: an opaque colour in the transparent queue is still blended. Without
// a material only the colour's alpha decides.
bool IsTransparent(const Material* material, const Color& color) {
    return color.a < 1.f || (material && material->renderQueue >= Material::kTransparentQueue);
}

// The range test comes before the shift, because shifting by a negative count or by the type's
// width is undefined. Layers outside 0 to 31 are never drawn.
bool OnMask(const Camera& camera, const Renderer& renderer) {
    const int layer = renderer.gameObject()->layer;
    return layer >= 0 && layer < 32 && ((camera.cullingMask >> layer) & 1u) != 0;
}

// Maps a camera's 0 to 1 rect into the target's pixels: on a target 800 wide at x 0, a rect with x
// 0.5 and width 0.5 becomes x 400, width 400.
Rect PixelViewport(const Rect& target, const Rect& normalised) {
    return {target.x + normalised.x * target.width, target.y + normalised.y * target.height,
            normalised.width * target.width, normalised.height * target.height};
}

// The corner is truncated and the size rounded to the nearest pixel, so a width of 400.6 becomes
// 401. The scissor gets the same box because glClear ignores the viewport; without it, one
// camera's clear would wipe the whole target.
void SetViewport(const Rect& viewport) {
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const auto w = static_cast<GLsizei>(viewport.width + 0.5f);
    const auto h = static_cast<GLsizei>(viewport.height + 0.5f);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

void Clear(const Camera& camera) {
    GLbitfield mask = 0;
    switch (camera.clearFlags) {
        // Skybox clears to the background colour as well; the gradient is drawn later, over the
        // pixels no opaque mesh covered.
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        // Keeps the colour already there, so this camera draws on top of what earlier cameras left
        // in its rect.
        case CameraClearFlags::Depth:
            mask = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // glClear obeys the depth mask, so with depth writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    if (mask != 0) glClear(mask);
}

}  // namespace

// Compiles the programs and builds the meshes up front, so drawing a frame only looks them up by
// index.
GlRenderer::GlRenderer(RenderTargetCache& targets)
    : targets_(targets),
      effectShader_(kEffectVertex, Fragment(kEffectFragment)),
      outlineShader_(kOutlineVertex, Fragment(kOutlineFragment)) {
    // One name list serves all programs, although some lack a few of the names; the outline
    // program has no light uniforms, for instance. This relies on such names yielding -1, a
    // location glUniform calls ignore, so SetFrameUniforms needs no case per program.
    const auto locate = [](const GlShader& shader) {
        return Uniforms{shader.Uniform("uViewProjection"), shader.Uniform("uView"),
                        shader.Uniform("uLightDirection"), shader.Uniform("uLightColor"),
                        shader.Uniform("uAmbient"),        shader.Uniform("uFogMode"),
                        shader.Uniform("uFogParams"),      shader.Uniform("uFogColor"),
                        shader.Uniform("uShadowMatrix"),   shader.Uniform("uShadowStrength"),
                        shader.Uniform("uShadowOffset")};
    };
    for (std::size_t index = 0; index < kLitVariants; ++index) {
        LitProgram& program = lit_[index];
        const std::string defines = LitDefines(index);
        program.shader = std::make_unique<GlShader>(defines + kLitVertex,
                                                    Fragment(kLitFragment, defines.c_str()));
        program.uniforms = locate(*program.shader);
        program.lights = {
            program.shader->Uniform("uLightCount"), program.shader->Uniform("uLightPosition"),
            program.shader->Uniform("uLightTint"), program.shader->Uniform("uLightSpot")};
        // The shadow map sits on texture unit 1.
        program.shader->Use();
        // A sampler's unit is stored in the program, so setting it once is enough, but glUniform1i
        // writes to the program in use, hence the Use() before it. The unit must stay the one
        // DrawShadows binds the map to.
        glUniform1i(program.shader->Uniform("uShadowMap"), 1);
    }
    glUseProgram(0);
    effect_ = locate(effectShader_);
    outline_ = locate(outlineShader_);
    outlineWidth_ = outlineShader_.Uniform("uOutlineWidth");
    // The base meshes are built with the default segment count yet serve as detail level 0, so the
    // two counts have to be equal.
    static_assert(MeshDetail::kSegments[0] == PrimitiveMesh::kRoundSegments);
    // Slots below kShapes hold one base mesh per shape, indexed by the shape itself; the coarser
    // levels are appended behind them. With 6 shapes and 3 levels, the first round shape would get
    // extra slots 6 and 7, the next one 8 and 9.
    std::size_t next = kShapes;
    for (std::size_t shape = 0; shape < kShapes; ++shape) {
        const auto type = static_cast<PrimitiveType>(shape);
        meshes_[shape] = std::make_unique<GlMesh>(PrimitiveMesh::Build(type));
        // All levels start out pointing at the base mesh, so a shape with no coarser versions
        // still has a valid slot at each level.
        slots_[shape].fill(shape);
        if (!PrimitiveMesh::IsRound(type)) continue;
        for (std::size_t level = 1; level < MeshDetail::kLevels; ++level) {
            slots_[shape][level] = next;
            meshes_[next++] =
                std::make_unique<GlMesh>(PrimitiveMesh::Build(type, MeshDetail::kSegments[level]));
        }
    }
    // Holds only while IsRound is true for exactly kRoundShapes shapes. Making another shape round
    // means raising that constant, which sizes meshes_ and the per-slot lists.
    assert(next == kSlots);
    glGenBuffers(1, &instanceBuffer_);
}

// The buffer is a bare GL name with no owning object, so it is deleted by hand while the context
// is still current.
GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::Render(RenderRegistry& registry, const Rect& screenViewport) {
    targets_.DropDestroyed();
    // Sorting a copy leaves the registry's own order alone, and the member vector keeps its
    // storage between frames.
    cameras_.assign(registry.cameras().begin(), registry.cameras().end());
    // Cameras drawing into textures go first so this frame's UI shows what they saw.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = static_cast<bool>(a->targetTexture);
        const bool bTexture = static_cast<bool>(b->targetTexture);
        // Depth decides only between cameras of the same kind, and ties keep registry order. A
        // screen camera at depth 0, a texture camera at 5 and a screen camera at -1 draw as 5, -1,
        // 0.
        return aTexture != bTexture ? aTexture : a->depth < b->depth;
    });
    // Confines each camera's clear to its rect. It is switched off again at the end so that
    // whatever draws to the window next is not clipped to the last camera's box.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    for (const Camera* camera : cameras_) {
        if (const RenderTexture* texture = camera->targetTexture.Get()) {
            targets_.Bind(*texture);
            const Rect whole(0.f, 0.f, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height()));
            RenderCamera(registry, *camera, PixelViewport(whole, camera->rect));
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            RenderCamera(registry, *camera, PixelViewport(screenViewport, camera->rect));
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
}

// Draws one camera from start to finish. Collecting fills the lists, the upload turns them into
// buffer ranges, and only then can any pass draw. The shared lists and the instance buffer are
// refilled per camera, since culling, mesh detail and sorting all depend on the view.
void GlRenderer::RenderCamera(RenderRegistry& registry, const Camera& camera,
                              const Rect& viewport) {
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 projection = camera.projectionMatrix();
    const Matrix4x4 viewProjection = projection * view;
    const Light* sun = Sun(registry);
    Collect(registry, camera, view, Frustum(viewProjection),
            MeshDetail(viewProjection, projection, viewport.height),
            sun != nullptr && sun->shadows != LightShadows::None);
    UploadInstances();
    // Before the camera's own target is touched: software GL then finishes the map in one go.
    DrawShadows(sun, camera);
    // Set after the shadow pass, so the viewport in force for the clear and the draws is this
    // camera's own.
    SetViewport(viewport);
    Clear(camera);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const bool points = CollectLights(registry) > 0;
    // Reads shadowStrength_, so DrawShadows has to run first. A scene with a spot light and a
    // shadowing sun takes 2 | 1 = 3, while a sun whose strength is 0 takes a variant without
    // shadow lookups.
    const LitProgram& lit = lit_[(points ? 2u : 0u) | (shadowStrength_ > 0.f ? 1u : 0u)];
    SetFrameUniforms(*lit.shader, lit.uniforms, registry, view, viewProjection);
    if (points) UploadLights(lit.lights);
    DrawOpaque();
    // The sky comes after the opaque meshes, which have already filled the depth buffer, and
    // before the transparent ones, which must blend over it.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        sky_.Draw(viewProjection, registry.settings());
        // Drawing the sky may leave another program in use, and DrawTransparent sets none itself.
        // The lit program keeps its uniform values, so selecting it again is enough.
        lit.shader->Use();
    }
    DrawTransparent();
    DrawOutlines(registry, view, viewProjection, viewport);
    SetFrameUniforms(effectShader_, effect_, registry, view, viewProjection);
    DrawEffects();
    glDisable(GL_DEPTH_TEST);
}

// Zeroing the strength first makes each early return mean "no shadows": RenderCamera then picks a
// program without them, and a value from the previous camera cannot linger.
void GlRenderer::DrawShadows(const Light* sun, const Camera& camera) {
    shadowStrength_ = 0.f;
    if (sun == nullptr || sun->shadows == LightShadows::None) return;
    bool any = false;
    for (const auto& list : casters_) any = any || !list.empty();
    if (!any) return;
    shadowMatrix_ = shadows_.Fit(camera, sun->transform()->forward());
    // The shader takes this share of the sunlight away in full shadow: at 0.6 a fully covered
    // point keeps 0.4 of the sun, plus the ambient. Clamping stops values above 1 from making the
    // light negative.
    shadowStrength_ = std::clamp(sun->shadowStrength, 0.f, 1.f);
    shadows_.Bind(GL_TEXTURE1);
    shadows_.Begin();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (!casters_[slot].empty())
            meshes_[slot]->DrawInstances(instanceBuffer_, casterFirst_[slot],
                                         static_cast<int>(casters_[slot].size()));
    shadows_.End();
}

// Flat shapes use their own index and skip the size estimate; round ones go through slots_, so the
// level must stay below MeshDetail::kLevels.
std::size_t GlRenderer::SlotOf(PrimitiveType shape, const Matrix4x4& model,
                               const MeshDetail& detail) const {
    const auto index = static_cast<std::size_t>(shape);
    return PrimitiveMesh::IsRound(shape) ? slots_[index][detail.Level(model)] : index;
}

// Sorts the registry's renderers into this camera's lists in one pass. Clearing the lists keeps
// their storage, so a steady scene soon stops allocating. Opaque instances are grouped by mesh
// slot for instancing, whereas transparent ones share a single list, because their order matters
// more than the number of calls.
void GlRenderer::Collect(RenderRegistry& registry, const Camera& camera, const Matrix4x4& view,
                         const Frustum& frustum, const MeshDetail& detail, bool shadows) {
    for (auto& list : opaque_) list.clear();
    for (auto& list : casters_) list.clear();
    transparent_.clear();
    effects_.Clear();
    const Transform& eye = *camera.transform();
    const ViewPoint viewPoint{eye.position(), eye.forward(), eye.up(), camera.orthographic};
    for (Renderer* renderer : registry.renderers()) {
        if (!OnMask(camera, *renderer)) continue;
        // Anything that is not a mesh becomes effect geometry, without the frustum test below.
        // This check is also what makes the static_cast after it valid.
        if (renderer->kind() != RendererKind::Mesh) {
            effects_.Add(*renderer, viewPoint);
            continue;
        }
        const auto& mesh = static_cast<const MeshRenderer&>(*renderer);
        const Matrix4x4& model = mesh.transform()->localToWorldMatrix();
        if (!frustum.Overlaps(model, MeshRenderer::PrimitiveBounds(mesh.primitive))) continue;
        // A further material slot dresses the mesh over its first: the last one shows.
        const auto& slots = mesh.sharedMaterials();
        // An empty last slot falls back to sharedMaterial(), not to the slot before it.
        const Material* material =
            slots.size() > 1 && slots.back() ? slots.back().get() : mesh.sharedMaterial();
        const MeshInstance instance =
            Instance(model, material ? material->color() : Color::white, PatternOf(material));
        const std::size_t slot = SlotOf(mesh.primitive, model, detail);
        if (IsTransparent(material, instance.color)) {
            transparent_.push_back({view.MultiplyPoint3x4(model.GetPosition()).z, slot, instance});
        } else {
            // Casters are a second copy of the opaque instance, so the shadow pass can draw its
            // own contiguous range even when some meshes of a slot cast nothing.
            opaque_[slot].push_back(instance);
            if (shadows && mesh.shadowCastingMode != ShadowCastingMode::Off)
                casters_[slot].push_back(instance);
        }
    }
    // Ascending z puts the farthest first: depths of -2, -10 and -4 draw as -10, -4, -2. Depth is
    // taken at the object's origin, not per triangle. The stable sort keeps equal depths in
    // registry order, so they do not swap from frame to frame.
    std::stable_sort(
        transparent_.begin(), transparent_.end(),
        [](const Transparent& a, const Transparent& b) { return a.viewDepth < b.viewDepth; });
    CollectOutlines(registry, camera, frustum, detail);
}

// Keeps outlined_ and outlineWidths_ parallel: entry i of a slot's widths belongs to entry i of
// its instances, so both must be pushed together. A mesh beneath two outlines enters twice.
void GlRenderer::CollectOutlines(RenderRegistry& registry, const Camera& camera,
                                 const Frustum& frustum, const MeshDetail& detail) {
    for (auto& list : outlined_) list.clear();
    for (auto& width : outlineWidths_) width.clear();
    for (const Outline* outline : registry.outlines()) {
        outlineMeshes_.clear();
        outline->gameObject()->GetComponentsInChildren(outlineMeshes_);
        for (const MeshRenderer* mesh : outlineMeshes_) {
            // These meshes come from the object hierarchy and not from the registry's renderer
            // list, so whether they are enabled has to be tested here.
            if (!mesh->enabled() || !OnMask(camera, *mesh)) continue;
            const Matrix4x4& model = mesh->transform()->localToWorldMatrix();
            if (!frustum.Overlaps(model, MeshRenderer::PrimitiveBounds(mesh->primitive))) continue;
            // Choosing the slot the same way as Collect gives the hull the same detail level as
            // the mesh it surrounds.
            const std::size_t slot = SlotOf(mesh->primitive, model, detail);
            outlined_[slot].push_back(Instance(model, outline->color));
            outlineWidths_[slot].push_back(outline->width);
        }
    }
}

// Packs the lists into one array in a fixed sequence (opaque, transparent, casters, outlined) and
// notes where each range starts. With opaque slots of 3 and 2 instances and 1 transparent, the
// starts are 0 and 3, then 5, and the casters begin at 6. The lists must not change between here
// and the last draw, because the draws take their counts from them.
void GlRenderer::UploadInstances() {
    instances_.clear();
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        opaqueFirst_[slot] = instances_.size();
        instances_.insert(instances_.end(), opaque_[slot].begin(), opaque_[slot].end());
    }
    transparentFirst_ = instances_.size();
    for (const Transparent& item : transparent_) instances_.push_back(item.instance);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        casterFirst_[slot] = instances_.size();
        instances_.insert(instances_.end(), casters_[slot].begin(), casters_[slot].end());
    }
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        outlineFirst_[slot] = instances_.size();
        instances_.insert(instances_.end(), outlined_[slot].begin(), outlined_[slot].end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances_.size() * sizeof(MeshInstance);
    // Growing to twice the need avoids a new size at each small increase: 1000 bytes reserve 2000,
    // and a later 1500 still fits. The capacity never shrinks.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    // Passing null replaces the storage, so the driver can hand out fresh memory while draws from
    // the previous camera still read the old one, instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void GlRenderer::DrawOpaque() const {
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (!opaque_[slot].empty())
            meshes_[slot]->DrawInstances(instanceBuffer_, opaqueFirst_[slot],
                                         static_cast<int>(opaque_[slot].size()));
}

void GlRenderer::DrawTransparent() const {
    if (transparent_.empty()) return;
    BeginBlending();
    // Farthest first; neighbours of the same mesh go in one call.
    const std::size_t base = transparentFirst_;
    // Only neighbours are merged, so the back-to-front order holds. Slots 2, 2, 5, 2 make three
    // calls of 2, 1 and 1 instances; joining the last with the first two would draw it too early.
    for (std::size_t run = 0; run < transparent_.size();) {
        std::size_t end = run + 1;
        while (end < transparent_.size() && transparent_[end].slot == transparent_[run].slot) ++end;
        meshes_[transparent_[run].slot]->DrawInstances(instanceBuffer_, base + run,
                                                       static_cast<int>(end - run));
        run = end;
    }
    EndBlending();
}

void GlRenderer::DrawOutlines(RenderRegistry& registry, const Matrix4x4& view,
                              const Matrix4x4& viewProjection, const Rect& viewport) {
    bool any = false;
    for (const auto& list : outlined_) any = any || !list.empty();
    if (!any) return;
    // The width uniform set in the loop belongs to this program, so it has to be in use first.
    SetFrameUniforms(outlineShader_, outline_, registry, view, viewProjection);
    // Widths are in the engine's screen pixels; the viewport may be drawn larger or smaller.
    const float pixels = viewport.height / static_cast<float>(std::max(Screen::height(), 1));
    // With front faces culled, only the far side of the enlarged hull is drawn. The mesh's own
    // depth hides its middle, which leaves a rim around the silhouette.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // Neighbours of the same width go in one call.
        const std::vector<float>& widths = outlineWidths_[slot];
        // Comparing floats exactly is enough, because meshes under one Outline carry copies of the
        // same width. Differing widths only cost further calls.
        for (std::size_t run = 0; run < widths.size();) {
            std::size_t end = run + 1;
            while (end < widths.size() && widths[end] == widths[run]) ++end;
            const float width = widths[run] * pixels;
            // Normalised device coordinates span 2 units across the viewport, so 3 pixels in a
            // height of 600 become 2 * 3 / 600 = 0.01. The shader multiplies by clip.w to undo the
            // perspective divide, which keeps the width constant at any distance. The lower bound
            // of 1 avoids dividing by zero in an empty viewport.
            glUniform2f(outlineWidth_, 2.f * width / std::max(viewport.width, 1.f),
                        2.f * width / std::max(viewport.height, 1.f));
            meshes_[slot]->DrawInstances(instanceBuffer_, outlineFirst_[slot] + run,
                                         static_cast<int>(end - run));
            run = end;
        }
    }
    // The other passes expect faces to be drawn from both sides, so culling goes off again and the
    // mode returns to GL's default.
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
}

// Takes lights in registry order until the arrays are full; later ones are dropped, however near
// or bright. kMaxLights has to equal MAX_LIGHTS in the fragment shader.
int GlRenderer::CollectLights(RenderRegistry& registry) {
    lightCount_ = 0;
    for (const Light* light : registry.lights()) {
        if (light->type == LightType::Directional || lightCount_ == static_cast<int>(kMaxLights))
            continue;
        // Each light owns four consecutive floats in each array, so the third one starts at index
        // 8.
        const auto at = static_cast<std::size_t>(lightCount_++) * 4;
        const Transform& place = *light->transform();
        const Vector3 where = place.position();
        const Vector3 forward = place.forward();
        const Color color = light->color * light->intensity;
        // The shader compares cosines, so a 60 degree cone stores cos(30) = 0.866. The clamp keeps
        // the half angle under 90 degrees and the cosine above 0, so a spot can never be mistaken
        // for a point light, whose -2 fails the shader's test against -1.
        const float cosine =
            light->type == LightType::Spot
                ? std::cos(0.5f * std::clamp(light->spotAngle, 1.f, 179.f) * Mathf::Deg2Rad)
                : -2.f;
        // The shader divides the distance by the range, so the range is kept above zero.
        const float values[3][4] = {{where.x, where.y, where.z, std::max(light->range, 1e-3f)},
                                    {color.r, color.g, color.b, 0.f},
                                    {forward.x, forward.y, forward.z, cosine}};
        std::copy(values[0], values[0] + 4, lightPosition_.begin() + at);
        std::copy(values[1], values[1] + 4, lightTint_.begin() + at);
        std::copy(values[2], values[2] + 4, lightSpot_.begin() + at);
    }
    return lightCount_;
}

// Sends only the gathered entries. Values left in the program from an earlier camera do no harm,
// since the shader's loop stops at the count.
void GlRenderer::UploadLights(const LightUniforms& lights) const {
    const auto count = static_cast<GLsizei>(lightCount_);
    glUniform1i(lights.count, lightCount_);
    glUniform4fv(lights.position, count, lightPosition_.data());
    glUniform4fv(lights.tint, count, lightTint_.data());
    glUniform4fv(lights.spot, count, lightSpot_.data());
}

// Expects the effect program to be in use already. The static Draw is given no stream, so it has
// to come straight after the Upload.
void GlRenderer::DrawEffects() {
    if (effects_.vertices().empty()) return;
    BeginBlending();
    stream_.Upload(effects_.vertices());
    GlVertexStream::Draw(0, static_cast<int>(effects_.vertices().size()));
    EndBlending();
}

// Makes the program current first, because glUniform calls write to whichever one is in use, and
// leaves it current for the draws that follow. It must run after DrawShadows, whose matrix and
// strength it passes on.
void GlRenderer::SetFrameUniforms(const GlShader& shader, const Uniforms& uniforms,
                                  RenderRegistry& registry, const Matrix4x4& view,
                                  const Matrix4x4& viewProjection) const {
    shader.Use();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, viewProjection.data());
    glUniformMatrix4fv(uniforms.view, 1, GL_FALSE, view.data());
    // These values stand when the registry holds no directional light, so such a scene is still
    // lit.
    Vector3 forward = DefaultLightForward();
    Color light = Color::white;
    if (const Light* sun = Sun(registry)) {
        forward = sun->transform()->forward();
        light = sun->color * sun->intensity;
    }
    glUniformMatrix4fv(uniforms.shadowMatrix, 1, GL_FALSE, shadowMatrix_.data());
    glUniform1f(uniforms.shadowStrength, shadowStrength_);
    // Two and a half texels: past the farthest tap's reach on a face the sun grazes.
    glUniform1f(uniforms.shadowOffset, 2.5f * shadows_.texel());
    const RenderSettings& settings = registry.settings();
    const Color ambient = settings.ambientLight * settings.ambientIntensity;
    // A light's forward is the way it shines, while the shader wants the direction towards it. A
    // sun shining straight down, (0, -1, 0), is sent as (0, 1, 0) and gives an upward-facing floor
    // its full light.
    glUniform3f(uniforms.lightDirection, -forward.x, -forward.y, -forward.z);
    glUniform3f(uniforms.lightColor, light.r, light.g, light.b);
    glUniform3f(uniforms.ambient, ambient.r, ambient.g, ambient.b);
    // Adding 1 leaves 0 free for "off", so the enum has to run linear, exp, exp squared from 0 to
    // match the shader. In linear mode with start 10 and end 50, a point at distance 20 keeps (50
    // - 20) / 40 = 0.75 of its own colour.
    const int fogMode = settings.fog ? 1 + static_cast<int>(settings.fogMode) : 0;
    glUniform1i(uniforms.fogMode, fogMode);
    glUniform3f(uniforms.fogParams, settings.fogStartDistance, settings.fogEndDistance,
                settings.fogDensity);
    glUniform3f(uniforms.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
}

}  // namespace engine
