// TargetingSystem: an aim assist for the hero. Among `EnemiesInRange` it keeps a target, chosen by
// `TargetingMethod`, switching only to a visible candidate clearly nearer than the current one,
// points the joystick's look-at object at it and moves a world-space cursor over its head.
#pragma once

#include <functional>
#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace game {

class Enemy;
class GameManager;
class Hero;

class TargetingSystem : public MonoBehaviour {
public:
    using TargetingSystemMethod = std::function<Enemy*(Transform& reference)>;

    /// A candidate must be this much nearer than the current target to take its place.
    static constexpr float kSwitchMargin = 2.f;
    static constexpr float kCursorSpeed = 7.f;
    static constexpr float kCursorFade = 0.25f;
    /// The cursor hovers this high over the target's feet.
    static constexpr float kHeadHeight = 2.f;

    Ref<game::Hero> Hero;
    Ref<game::GameManager> GameManager;
    std::vector<Ref<Enemy>> EnemiesInRange;
    static inline Ref<Enemy> TargetedEnemy;
    LayerMask TargetingRaycastLayers;
    Ref<CanvasGroup> TargetCanvasGroup;
    bool isCursorVisible = false;
    RaycastHit hit;
    Tween CursorTween;
    Ref<Camera> mainCam;
    static inline Vector3 LauncherRaycastDir = Vector3::zero;
    TargetingSystemMethod TargetingMethod;

    void Start() override;

    void FindTarget();
    void ChangeVisibilityOfCursor(bool visible);
    /// The enemy whose direction is closest to `reference`'s forward; nullptr for none.
    Enemy* SortListToClosestAngle(Transform& reference);
    /// The nearest living enemy; nullptr for none.
    Enemy* SortListToClosestDistance(Transform& reference);
    /// The farthest living enemy; nullptr for none.
    Enemy* SortListToLongestDistance(Transform& reference);

private:
    bool InView(const Enemy& enemy) const;
    void Retarget(Enemy* candidate);
    void MoveCursor();
    /// Drops the dead and the gone, then sorts the rest by distance to `reference`.
    void SortLivingByDistance(const Transform& reference);
};

}  // namespace game
