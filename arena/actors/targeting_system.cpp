/*
 * FindTarget drives one round: TargetingMethod proposes an enemy, Retarget decides whether it
 * replaces the current one, then the joystick and cursor follow the result. The three SortListTo
 * methods fit the signature of TargetingMethod; they prune and reorder EnemiesInRange in place, so
 * its order does not last between calls. TargetedEnemy is static and shared by all instances,
 * which is why Start clears it.
 */
#include "arena/actors/targeting_system.h"

#include <algorithm>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/camera_input/joystick_controller.h"
#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"
#include "shell/converter.h"

namespace game {
namespace {

// The enemy is dereferenced unchecked, so callers must rule out empty references first.
float Distance(const Transform& reference, const Ref<Enemy>& enemy) {
    return Vector3::Distance(reference.position(), enemy->transform()->position());
}

}  // namespace

void TargetingSystem::Start() {
    TargetedEnemy.Reset();
}

void TargetingSystem::FindTarget() {
    if (EnemiesInRange.empty() || !Hero || !TargetingMethod) {
        TargetedEnemy.Reset();
        ChangeVisibilityOfCursor(false);
        return;
    }
    Retarget(TargetingMethod(*Hero->transform()));
    if (!TargetedEnemy) return;
    if (JoystickController* joystick = Hero->GetComponent<JoystickController>())
        joystick->LookAtObj = TargetedEnemy->transform();
    ChangeVisibilityOfCursor(true);
    MoveCursor();
}

void TargetingSystem::Retarget(Enemy* candidate) {
    if (candidate == nullptr) return;
    // The first target is taken as offered; the view and distance tests apply only to replacing
    // one.
    if (!TargetedEnemy) {
        TargetedEnemy = candidate;
        return;
    }
    const Transform& hero = *Hero->transform();
    const float current = Distance(hero, TargetedEnemy);
    const float offered = Distance(hero, Ref<Enemy>(candidate));
    // With the current target at 9, a candidate at 6 wins (3 > 2) but one at 7 does not (2 is not
    // more than 2). The margin stops the target from flipping between enemies at nearly equal
    // distances.
    if (InView(*candidate) && current - offered > kSwitchMargin) TargetedEnemy = candidate;
}

bool TargetingSystem::InView(const Enemy& enemy) const {
    if (!mainCam) return false;
    const Vector3 view = mainCam->WorldToViewportPoint(enemy.transform()->position());
    // Viewport coordinates run from 0 to 1 across the screen. The z test is needed because a point
    // behind the camera can also project into that square.
    return view.x > 0.f && view.x < 1.f && view.y > 0.f && view.y < 1.f && view.z > 0.f;
}

void TargetingSystem::MoveCursor() {
    if (!TargetCanvasGroup) return;
    Transform* cursor = TargetCanvasGroup->transform();
    const Vector3 head = TargetedEnemy->transform()->position() + Vector3::up * kHeadHeight;
    // The cap keeps a long frame from overshooting: at 0.02 s the cursor covers 0.14 of the
    // remaining way, while 0.2 s would give 1.4 and is cut to 1.
    const float step = std::min(1.f, kCursorSpeed * Time::deltaTime());
    cursor->SetPosition(Vector3::Lerp(cursor->position(), head, step));
}

void TargetingSystem::ChangeVisibilityOfCursor(bool visible) {
    // FindTarget asks for the same state repeatedly; without this return each request would
    // restart the fade.
    if (visible == isCursorVisible) return;
    isCursorVisible = visible;
    CursorTween.Kill();
    if (TargetCanvasGroup)
        CursorTween = UiTweens::Fade(TargetCanvasGroup.Get(), visible ? 1.f : 0.f, kCursorFade);
}

Enemy* TargetingSystem::SortListToClosestAngle(Transform& reference) {
    // Empty references must go before sorting, since the comparison dereferences both sides.
    std::erase_if(EnemiesInRange, [](const Ref<Enemy>& enemy) { return !enemy; });
    if (EnemiesInRange.empty()) return nullptr;
    std::stable_sort(EnemiesInRange.begin(), EnemiesInRange.end(),
                     [&reference](const Ref<Enemy>& a, const Ref<Enemy>& b) {
                         return Converter::CalculateAngle(reference, a->transform()->position()) <
                                Converter::CalculateAngle(reference, b->transform()->position());
                     });
    return EnemiesInRange.front().Get();
}

void TargetingSystem::SortLivingByDistance(const Transform& reference) {
    std::erase_if(EnemiesInRange,
                  [](const Ref<Enemy>& enemy) { return !enemy || !enemy->isAlive; });
    // Enemies at equal distance keep their previous order, so a tie does not change the choice
    // from one call to the next.
    std::stable_sort(EnemiesInRange.begin(), EnemiesInRange.end(),
                     [&reference](const Ref<Enemy>& a, const Ref<Enemy>& b) {
                         return Distance(reference, a) < Distance(reference, b);
                     });
}

Enemy* TargetingSystem::SortListToClosestDistance(Transform& reference) {
    SortLivingByDistance(reference);
    return EnemiesInRange.empty() ? nullptr : EnemiesInRange.front().Get();
}

Enemy* TargetingSystem::SortListToLongestDistance(Transform& reference) {
    SortLivingByDistance(reference);
    // The order is ascending here too, so the farthest enemy is the last one.
    return EnemiesInRange.empty() ? nullptr : EnemiesInRange.back().Get();
}

}  // namespace game
