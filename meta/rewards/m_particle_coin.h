// M_ParticleCoin: a shower of 3D coins over the screens: a particle system filmed by its own
// camera into a render texture that a UI image shows. The camera is placed once, at start, so the
// target objects fit its view with the given margins. `Play` emits for 4.5 s after its delay with
// the scene fog off. The instance detaches itself to the top of the hierarchy when created.
#pragma once

#include <memory>
#include <vector>

#include "common/i_coin_burst.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct ProjectionHits {
    float Max = 0.f;
    float Min = 0.f;

    ProjectionHits(float max, float min) : Max(max), Min(min) {}
    ProjectionHits AddPadding(float paddingToMax, float paddingToMin) const {
        return {Max + paddingToMax, Min - paddingToMin};
    }
};

struct PositionAndRotation {
    Vector3 Position;
    Quaternion Rotation;

    PositionAndRotation(Vector3 position, Quaternion rotation)
        : Position(position), Rotation(rotation) {}
};

class M_ParticleCoin : public MonoBehaviour, public ICoinBurst {
public:
    enum class DebugProjection { DISABLE = 0, IDENTITY = 1, ROTATED = 2 };
    enum class ProjectionEdgeHits { TOP_BOTTOM = 0, LEFT_RIGHT = 1 };
    static constexpr float kShowSeconds = 4.5f;
    static constexpr int kMinRate = 10;
    static constexpr int kMaxRate = 300;

    static inline SingletonSlot<M_ParticleCoin> II;

    Ref<engine::Camera> ParticleCamera;
    Ref<engine::ParticleSystem> ParticleSystem;
    Ref<GameObject> Canvas;
    Ref<RectTransform> CanvasRawImage;
    Ref<RenderTexture> Rendertexture;
    /// Keeps `Rendertexture` alive when the burst owns it.
    std::unique_ptr<RenderTexture> RendertextureOwner;
    Ref<GameObject> Container;
    float Duration = 1.f;
    float Pitch = 0.f;
    float Yaw = 0.f;
    float Roll = 0.f;
    float PaddingLeft = 0.f;
    float PaddingRight = 0.f;
    float PaddingUp = 0.f;
    float PaddingDown = 0.f;
    std::vector<Ref<GameObject>> _targets;
    DebugProjection _debugProjection = DebugProjection::DISABLE;

    static M_ParticleCoin* I();

    void Awake() override;
    void Start() override { Setup(); }
    /// A burst with no target framed or no coin system does nothing.
    void Play(int coinCount, float delay) override;
    void Close();
    void Setup();
    PositionAndRotation TargetPositionAndRotation(
        const std::vector<Ref<GameObject>>& targets) const;
    static ProjectionHits ViewProjectionEdgeHits(const std::vector<Vector3>& points,
                                                 ProjectionEdgeHits alongAxis,
                                                 float projectionPlaneZ, float halfFovRad);
    static float RequiredCameraPerpedicularDistanceFromProjectionPlane(const ProjectionHits& hits,
                                                                       float halfFovRad);
    void SetTargets(std::vector<Ref<GameObject>> targets) { _targets = std::move(targets); }
    void SetTargets(std::vector<Ref<GameObject>> targets, float pitch) {
        _targets = std::move(targets);
        Pitch = pitch;
    }

private:
    bool HasTarget() const;
    Routine Burst(int coinCount, float delay);
};

}  // namespace game
