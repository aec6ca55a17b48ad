/*
 * Static helpers that answer questions about a point, a transform or a list of ray hits.
 * SetGlobalScale relies on GetGloballocalScale, which has to change the transform in order to
 * measure it.
 */
#include "shell/converter.h"

#include <algorithm>

namespace game {
namespace {

// A zero world axis stays zero whatever the local scale, so 1 replaces the division by zero.
float DivideOrOne(float wanted, float world) {
    return world == 0.f ? 1.f : wanted / world;
}

}  // namespace

bool Converter::OnScreen(const Camera& camera, const Vector3& position) {
    const Vector3 viewport = camera.WorldToViewportPoint(position);
    // The depth test is needed because a point behind the camera can still project to x and y
    // between 0 and 1.
    return viewport.x > 0.f && viewport.x < 1.f && viewport.y > 0.f && viewport.y < 1.f &&
           viewport.z > 0.f;
}

void Converter::SetGlobalScale(Transform& transform, const Vector3& scale) {
    transform.SetLocalScale(GetGloballocalScale(transform, scale));
}

Vector3 Converter::GetGloballocalScale(Transform& transform, const Vector3& scale) {
    // With the local scale at one, lossyScale shows what the parents alone contribute. Under
    // parents of scale 2, a wanted 6 gives 6 / 2 = 3.
    transform.SetLocalScale(Vector3::one);
    const Vector3 world = transform.lossyScale();
    return {DivideOrOne(scale.x, world.x), DivideOrOne(scale.y, world.y),
            DivideOrOne(scale.z, world.z)};
}

float Converter::CalculateAngle(const Transform& transform, const Vector3& nextPosition) {
    return Vector3::Angle(nextPosition - transform.position(), transform.forward());
}

Transform* Converter::SortListToClosestDistance(std::vector<RaycastHit>& hits,
                                                const Transform& reference) {
    const Vector3 origin = reference.position();
    // Hits at equal distance keep their incoming order, and the caller's own vector is reordered.
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        return Vector3::Distance(a.point, origin) < Vector3::Distance(b.point, origin);
    });
    return hits.empty() ? nullptr : hits.front().transform;
}

}  // namespace game
