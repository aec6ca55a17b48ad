/*
 * Sets how far the gameplay camera stands and runs the screen effects for damage and explosions.
 * Castle levels pass through HoldingsIndex and DistanceAt, with the table picked by cohort, and
 * end as the virtual camera's cameraDistance. The effects are tweens kept in fields, and starting
 * one first kills its predecessor, so two never drive the same value.
 */
#include "arena/camera_input/camera_manager.h"

#include <algorithm>

#include "arena/camera_input/match_phase.h"
#include "arena/camera_input/player_view.h"
#include "common/cohort_flags.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

constexpr float kEffectRise = 0.4f;
constexpr float kEffectFall = 1.1f;
constexpr float kBloodAlpha = 0.5f;
constexpr float kBloodFall = 0.7f;

}  // namespace

void CameraManager::Start() {
    cam = Camera::main();
    // The hero waits inactive until the level is in place.
    PlayerView* hero = PlayerView::Live();
    if (hero == nullptr) hero = FindObjectOfType<PlayerView>(true);
    if (hero != nullptr) FocusOn(hero->Body());
    SetCameraDistance(0);
    GameManager = MatchPhase::Live();
}

void CameraManager::OnDestroy() {
    // The explosion tweens read and write through a bare `this`, so they must not outlive the
    // manager.
    KillEffects();
}

void CameraManager::FocusOn(Transform* target) {
    if (!GamePlayCamera) return;
    GamePlayCamera->Follow = target;
    GamePlayCamera->LookAt = target;
}

std::span<const float> CameraManager::ActiveTable() const {
    if (CohortFlags::IsOn(AB::NewCamera)) return cameraDistancesOnAB;
    return cameraDistances;
}

int CameraManager::HoldingsIndex(std::span<const int> castleIndices) {
    // Count minus 1 plus the sum of the values: {0, 2} gives 1 + 0 + 2 = 3. The -1 of an empty
    // span is lifted to entry 0 by DistanceAt.
    int a = static_cast<int>(castleIndices.size()) - 1;
    for (int index : castleIndices) a += index;
    return a;
}

float CameraManager::DistanceAt(std::span<const float> table, int a, bool extend) {
    if (table.empty()) return 0.f;
    const int last = static_cast<int>(table.size()) - 1;
    if (a <= last) return table[static_cast<std::size_t>(std::max(a, 0))];
    // The first index past the table still adds nothing: with 3 entries, index 3 gives the last
    // entry, index 4 that entry plus 4 and index 5 plus 8.
    const float past = extend ? kPastTableStep * static_cast<float>(a - last - 1) : 0.f;
    return table.back() + past;
}

void CameraManager::SetCameraDistance() {
    const PlayerView* hero = PlayerView::Live();
    if (!GamePlayCamera || hero == nullptr) return;
    const std::vector<int> levels = hero->HoldingLevels();
    const std::span<const float> table = ActiveTable();
    if (table.empty()) return;
    const float distance =
        DistanceAt(table, HoldingsIndex(levels), !CohortFlags::IsOn(AB::NewCamera));
    // Exact comparison is enough, since the same holdings recompute the same float; it keeps
    // repeated calls from logging.
    if (distance == GamePlayCamera->cameraDistance) return;
    Debug::LogFormat("Camera distance => {}", distance);
    GamePlayCamera->cameraDistance = distance;
}

void CameraManager::SetCameraDistance(int index) {
    const std::span<const float> table = ActiveTable();
    if (table.empty()) return;
    // DistanceAt returns a float, so this picks the float overload and does not call itself.
    SetCameraDistance(DistanceAt(table, index, false));
}

void CameraManager::SetCameraDistance(float value) {
    if (GamePlayCamera) GamePlayCamera->cameraDistance = value;
}

float CameraManager::GetCameraDistance() const {
    return GamePlayCamera ? GamePlayCamera->cameraDistance : kNoCameraDistance;
}

void CameraManager::KillEffects() {
    for (Tween* tween : {&blurTween, &vignetteTween, &vignetteColorAlpha, &BloodScreenTween})
        tween->Kill();
}

void CameraManager::ApplyDamageEffect() {
    BloodScreenTween.Kill();
    if (!BloodScreenImage) return;
    Image* image = BloodScreenImage.Get();
    BloodScreenTween = Tweens::Sequence()
                           .Append(UiTweens::Fade(image, kBloodAlpha, kEffectRise))
                           .Append(UiTweens::Fade(image, 0.f, kBloodFall));
}

void CameraManager::ApplyExplosionEffect(Transform* tr) {
    WorldCoordinateTransform = tr;
    isStarted = true;
    KillEffects();
    const Ref<CameraManager> self(this);
    // Generic because Alpha is an int while the other two values are floats. Each sequence climbs
    // for 0.4 and falls for 1.1, 1.5 in all.
    auto riseAndFall = [](auto getter, auto setter, auto peak, auto zero) -> Tween {
        return Tweens::Sequence()
            .Append(Tweens::To(getter, setter, peak, kEffectRise))
            .Append(Tweens::To(getter, setter, zero, kEffectFall));
    };
    blurTween = riseAndFall([this] { return blur; }, [this](float v) { blur = v; }, 0.6f, 0.f);
    vignetteColorAlpha = riseAndFall([this] { return Alpha; }, [this](int v) { Alpha = v; }, 35, 0);
    // The three sequences last equally long, so the end of this one stands for the end of the
    // whole effect.
    vignetteTween =
        riseAndFall([this] { return Vignet; }, [this](float v) { Vignet = v; }, 1.f, 0.f)
            .OnComplete([self] {
                if (self) self->isStarted = false;
            });
}

}  // namespace game
