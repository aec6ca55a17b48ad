#include "engine/app/gl_renderer.h"

#include <algorithm>
#include <cstring>

#include "engine/app/render_target_cache.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_registry.h"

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

constexpr const char* kLitVertex = R"(layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec3 vNormal;
out vec3 vViewPosition;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vViewPosition = (uView * world).xyz;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec3 vViewPosition;
in vec4 vColor;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), uLightDirection), 0.0);
    vec3 lit = vColor.rgb * (uAmbient + uLightColor * diffuse);
    fragColor = vec4(ApplyFog(lit, length(vViewPosition)), vColor.a);
}
)";

constexpr const char* kEffectVertex = R"(layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec3 vViewPosition;
out vec4 vColor;
void main() {
    vViewPosition = (uView * vec4(aPosition, 1.0)).xyz;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kEffectFragment = R"(
in vec3 vViewPosition;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(ApplyFog(vColor.rgb, length(vViewPosition)), vColor.a);
}
)";

std::string Fragment(const char* body) {
    return std::string(kFog) + body;
}

/// The sun of a new scene: pitched 50 degrees down, turned 30 degrees left.
Vector3 DefaultLightForward() {
    return Quaternion::Euler(50.f, -30.f, 0.f) * Vector3::forward;
}

void BeginBlending() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void EndBlending() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

bool IsTransparent(const Material* material, const Color& color) {
    return color.a < 1.f || (material && material->renderQueue >= Material::kTransparentQueue);
}

bool OnMask(const Camera& camera, const Renderer& renderer) {
    const int layer = renderer.gameObject()->layer;
    return layer >= 0 && layer < 32 && ((camera.cullingMask >> layer) & 1u) != 0;
}

Rect PixelViewport(const Rect& target, const Rect& normalised) {
    return {target.x + normalised.x * target.width, target.y + normalised.y * target.height,
            normalised.width * target.width, normalised.height * target.height};
}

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
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case CameraClearFlags::Depth:
            mask = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDepthMask(GL_TRUE);
    if (mask != 0) glClear(mask);
}

}  // namespace

GlRenderer::GlRenderer(RenderTargetCache& targets)
    : targets_(targets),
      litShader_(kLitVertex, Fragment(kLitFragment)),
      effectShader_(kEffectVertex, Fragment(kEffectFragment)) {
    const auto locate = [](const GlShader& shader) {
        return Uniforms{shader.Uniform("uViewProjection"), shader.Uniform("uView"),
                        shader.Uniform("uLightDirection"), shader.Uniform("uLightColor"),
                        shader.Uniform("uAmbient"),        shader.Uniform("uFogMode"),
                        shader.Uniform("uFogParams"),      shader.Uniform("uFogColor")};
    };
    lit_ = locate(litShader_);
    effect_ = locate(effectShader_);
    for (std::size_t shape = 0; shape < kShapes; ++shape)
        meshes_[shape] =
            std::make_unique<GlMesh>(PrimitiveMesh::Build(static_cast<PrimitiveType>(shape)));
    glGenBuffers(1, &instanceBuffer_);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::Render(RenderRegistry& registry, const Rect& screenViewport) {
    targets_.DropDestroyed();
    cameras_.assign(registry.cameras().begin(), registry.cameras().end());
    // Cameras drawing into textures go first so this frame's UI shows what they saw.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        const bool aTexture = static_cast<bool>(a->targetTexture);
        const bool bTexture = static_cast<bool>(b->targetTexture);
        return aTexture != bTexture ? aTexture : a->depth < b->depth;
    });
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

void GlRenderer::RenderCamera(RenderRegistry& registry, const Camera& camera,
                              const Rect& viewport) {
    SetViewport(viewport);
    Clear(camera);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    Collect(registry, camera, view);
    UploadInstances();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    SetFrameUniforms(litShader_, lit_, registry, view, viewProjection);
    DrawMeshes();
    SetFrameUniforms(effectShader_, effect_, registry, view, viewProjection);
    DrawEffects();
    glDisable(GL_DEPTH_TEST);
}

void GlRenderer::Collect(RenderRegistry& registry, const Camera& camera, const Matrix4x4& view) {
    for (auto& list : opaque_) list.clear();
    transparent_.clear();
    effects_.Clear();
    const Transform& eye = *camera.transform();
    const ViewPoint viewPoint{eye.position(), eye.forward(), eye.up(), camera.orthographic};
    for (Renderer* renderer : registry.renderers()) {
        if (!OnMask(camera, *renderer)) continue;
        if (renderer->kind() != RendererKind::Mesh) {
            effects_.Add(*renderer, viewPoint);
            continue;
        }
        const auto& mesh = static_cast<const MeshRenderer&>(*renderer);
        const Material* material = mesh.sharedMaterial();
        MeshInstance instance;
        const Matrix4x4& model = mesh.transform()->localToWorldMatrix();
        std::memcpy(instance.model, model.data(), sizeof(instance.model));
        instance.color = material ? material->color() : Color::white;
        const auto shape = static_cast<std::size_t>(mesh.primitive);
        if (IsTransparent(material, instance.color))
            transparent_.push_back(
                {view.MultiplyPoint3x4(model.GetPosition()).z, mesh.primitive, instance});
        else
            opaque_[shape].push_back(instance);
    }
    std::stable_sort(
        transparent_.begin(), transparent_.end(),
        [](const Transparent& a, const Transparent& b) { return a.viewDepth < b.viewDepth; });
}

void GlRenderer::UploadInstances() {
    instances_.clear();
    for (std::size_t shape = 0; shape < kShapes; ++shape) {
        opaqueFirst_[shape] = instances_.size();
        instances_.insert(instances_.end(), opaque_[shape].begin(), opaque_[shape].end());
    }
    for (const Transparent& item : transparent_) instances_.push_back(item.instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = instances_.size() * sizeof(MeshInstance);
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void GlRenderer::DrawMeshes() const {
    for (std::size_t shape = 0; shape < kShapes; ++shape)
        if (!opaque_[shape].empty())
            meshes_[shape]->DrawInstances(instanceBuffer_, opaqueFirst_[shape],
                                          static_cast<int>(opaque_[shape].size()));
    if (transparent_.empty()) return;
    BeginBlending();
    // Farthest first; neighbours of the same shape go in one call.
    const std::size_t base = instances_.size() - transparent_.size();
    for (std::size_t run = 0; run < transparent_.size();) {
        std::size_t end = run + 1;
        while (end < transparent_.size() && transparent_[end].shape == transparent_[run].shape)
            ++end;
        meshes_[static_cast<std::size_t>(transparent_[run].shape)]->DrawInstances(
            instanceBuffer_, base + run, static_cast<int>(end - run));
        run = end;
    }
    EndBlending();
}

void GlRenderer::DrawEffects() {
    if (effects_.vertices().empty()) return;
    BeginBlending();
    stream_.Upload(effects_.vertices());
    GlVertexStream::Draw(0, static_cast<int>(effects_.vertices().size()));
    EndBlending();
}

void GlRenderer::SetFrameUniforms(const GlShader& shader, const Uniforms& uniforms,
                                  RenderRegistry& registry, const Matrix4x4& view,
                                  const Matrix4x4& viewProjection) const {
    shader.Use();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, viewProjection.data());
    glUniformMatrix4fv(uniforms.view, 1, GL_FALSE, view.data());
    Vector3 forward = DefaultLightForward();
    Color light = Color::white;
    for (const Light* candidate : registry.lights()) {
        if (candidate->type != LightType::Directional) continue;
        forward = candidate->transform()->forward();
        light = candidate->color * candidate->intensity;
        break;
    }
    const RenderSettings& settings = registry.settings();
    const Color ambient = settings.ambientLight * settings.ambientIntensity;
    glUniform3f(uniforms.lightDirection, -forward.x, -forward.y, -forward.z);
    glUniform3f(uniforms.lightColor, light.r, light.g, light.b);
    glUniform3f(uniforms.ambient, ambient.r, ambient.g, ambient.b);
    const int fogMode = settings.fog ? 1 + static_cast<int>(settings.fogMode) : 0;
    glUniform1i(uniforms.fogMode, fogMode);
    glUniform3f(uniforms.fogParams, settings.fogStartDistance, settings.fogEndDistance,
                settings.fogDensity);
    glUniform3f(uniforms.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
}

}  // namespace engine
