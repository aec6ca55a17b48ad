/*
 * Works out one camera pose from a set of world positions and runs a timed coin burst. `Setup`
 * turns the targets into the camera's own axes, projects their view edges onto one plane, pads
 * them and keeps the larger of the two distances that result. `Play` only starts a coroutine; that
 * coroutine ends in `Close`, which `Awake` also calls, so the container and the fog share one
 * reset.
 */
#include "meta/rewards/m_particle_coin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/render/render_settings.h"

namespace game {
namespace {

// Puts the plane past the farthest point, so the half-width `d` is positive for all points. The
// exact offset cancels out when the distance is later subtracted from the plane.
constexpr float kPlaneBeyond = 3.f;
constexpr float kDegToRad = 3.14159265358979f / 180.f;

}  // namespace

M_ParticleCoin* M_ParticleCoin::I() {
    return II.OrFindByName("M_ParticleCoin");
}

void M_ParticleCoin::Awake() {
    transform()->SetParent(nullptr, true);
    II = this;
    Close();
}

void M_ParticleCoin::Setup() {
    if (Rendertexture && CanvasRawImage) {
        const Rect rect = CanvasRawImage->rect();
        Rendertexture->SetSize(static_cast<int>(rect.width), static_cast<int>(rect.height));
    }
    // With no live target the camera keeps the pose it has. Targets set after this has run do not
    // move the camera until `Setup` runs again.
    if (ParticleCamera && HasTarget()) {
        const PositionAndRotation pose = TargetPositionAndRotation(_targets);
        ParticleCamera->transform()->SetPositionAndRotation(pose.Position, pose.Rotation);
    }
    if (ParticleSystem) ParticleSystem->duration = Duration;
}

void M_ParticleCoin::Play(int coinCount, float delay) {
    // Leaves before the fog is touched, since only a running burst turns it back on.
    if (!ParticleSystem || !HasTarget()) return;
    RenderSettings::current().fog = false;
    StartCoroutine(Burst(coinCount, delay));
}

Routine M_ParticleCoin::Burst(int coinCount, float delay) {
    co_await WaitForSeconds(delay);
    // The count becomes an emission rate held to the allowed range: 5 coins give 10, 1000 give
    // 300.
    if (ParticleSystem)
        ParticleSystem->rateOverTime =
            static_cast<float>(std::clamp(coinCount, kMinRate, kMaxRate));
    if (Container) Container->SetActive(true);
    co_await WaitForSeconds(kShowSeconds);
    Close();
}

bool M_ParticleCoin::HasTarget() const {
    return std::any_of(_targets.begin(), _targets.end(),
                       [](const Ref<GameObject>& target) { return static_cast<bool>(target); });
}

void M_ParticleCoin::Close() {
    if (Container) Container->SetActive(false);
    RenderSettings::current().fog = true;
}

ProjectionHits M_ParticleCoin::ViewProjectionEdgeHits(const std::vector<Vector3>& points,
                                                      ProjectionEdgeHits alongAxis,
                                                      float projectionPlaneZ, float halfFovRad) {
    float high = -std::numeric_limits<float>::infinity();
    float low = std::numeric_limits<float>::infinity();
    for (const Vector3& p : points) {
        // At a half angle of 45 degrees, points at x -2 and 2 with z 0 and the plane at 3 give d =
        // 3, so the edges are 5 and -5.
        const float d = (projectionPlaneZ - p.z) * std::tan(halfFovRad);
        const float along = alongAxis == ProjectionEdgeHits::LEFT_RIGHT ? p.x : p.y;
        high = std::max(high, along + d);
        low = std::min(low, along - d);
    }
    return {high, low};
}

float M_ParticleCoin::RequiredCameraPerpedicularDistanceFromProjectionPlane(
    const ProjectionHits& hits, float halfFovRad) {
    // Half the span over the tangent: edges 5 and -5 at 45 degrees give 5, which puts the camera
    // at z = 3 - 5 = -2, with both points on the border of the view.
    return (hits.Max - hits.Min) * 0.5f / std::tan(halfFovRad);
}

PositionAndRotation M_ParticleCoin::TargetPositionAndRotation(
    const std::vector<Ref<GameObject>>& targets) const {
    const float fov = ParticleCamera ? ParticleCamera->fieldOfView : 60.f;
    const float aspect = ParticleCamera ? ParticleCamera->aspect() : 1.f;
    const float v = fov * kDegToRad * 0.5f;
    // Field of view is vertical, so the horizontal half angle goes through the tangent: 45 degrees
    // at aspect 2 gives about 63.4, not 90.
    const float h = std::atan(std::tan(v) * aspect);
    const Quaternion rotation = Quaternion::Euler(Pitch, Yaw, Roll);
    const Quaternion inverse = Quaternion::Inverse(rotation);
    std::vector<Vector3> points;
    float farthest = -std::numeric_limits<float>::infinity();
    for (const Ref<GameObject>& target : targets) {
        if (!target) continue;
        points.push_back(inverse * target->transform()->position());
        farthest = std::max(farthest, points.back().z);
    }
    // Without points the edges would stay infinite and the pose would be unusable.
    if (points.empty()) return {Vector3{}, rotation};
    const float plane = farthest + kPlaneBeyond;
    const ProjectionHits across =
        ViewProjectionEdgeHits(points, ProjectionEdgeHits::LEFT_RIGHT, plane, h)
            .AddPadding(PaddingRight, PaddingLeft);
    const ProjectionHits upDown =
        ViewProjectionEdgeHits(points, ProjectionEdgeHits::TOP_BOTTOM, plane, v)
            .AddPadding(PaddingUp, PaddingDown);
    // The larger distance fits both axes; the smaller would cut off the other one.
    const float dist = std::max(RequiredCameraPerpedicularDistanceFromProjectionPlane(upDown, v),
                                RequiredCameraPerpedicularDistanceFromProjectionPlane(across, h));
    const Vector3 local{(across.Max + across.Min) / 2.f, (upDown.Max + upDown.Min) / 2.f,
                        plane - dist};
    // The position was found in the camera's axes and is rotated back to world space here.
    return {rotation * local, rotation};
}

}  // namespace game
