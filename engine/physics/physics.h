// Physics: world settings and scene queries.
//
// Queries see colliders as of the last fixed step (moved Transforms are pushed to Bullet before
// each step; call SyncTransforms to push them sooner). Masks select by the collider's object
// layer. Casts default to every layer except "Ignore Raycast"; overlaps to every layer. Triggers
// are hit per QueryTriggerInteraction (UseGlobal reads queriesHitTriggers, true by default). An
// infinite distance is cut at kMaxQueryDistance. Results hold raw pointers: use them within the
// frame. Every call needs a running Engine; none may be made from inside the physics step (the
// messages run after it, where queries are fine).
#pragma once

#include <limits>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or nullptr
    Transform* transform = nullptr;  // the body's Transform when it has one, else the collider's
    Vector3 point;
    Vector3 normal;  // surface normal at the point, towards the query
    float distance = 0.f;
};

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kMaxQueryDistance = 100000.f;

    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    /// Layers 0..31. Ignored pairs neither collide nor raise trigger or collision messages.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Pushes moved Transforms to the physics world now instead of at the next fixed step.
    static void SyncTransforms();

    /// Nearest hit along the ray. `direction` need not be unit; a zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Sweeps a sphere; nearest hit. Colliders the sphere overlaps at the origin are not hit,
    /// except by a zero-length cast, which reports exactly those (see SphereCastAll).
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the swept sphere touches, nearest first. A zero-length cast (maxDistance 0
    /// or a zero direction) reports the colliders overlapping the sphere at the origin, each with
    /// distance 0, the collider's Transform position as the point and -direction as the normal.
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction,
        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Colliders touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// As OverlapSphere, into `results` (cleared first; its capacity is reused). Returns the count.
    static int OverlapSphereNonAlloc(
        const Vector3& center, float radius, std::vector<Collider*>& results,
        int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
