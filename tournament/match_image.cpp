/*
 * Shows a match's result as a win or loss mark and can play its entrance. SetMatchStatus must come
 * first: it stores the status from which SetMatchStatusAnimation picks the mark to reveal.
 */
#include "tournament/match_image.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kRevealDelay = 1.25f;

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

/// Grows and spins `mark` in; `onTurned` runs when the turn ends.
void Reveal(GameObject* mark, std::function<void()> onTurned) {
    // The mark is active but scaled to zero, so it stays unseen during the delay. It then grows
    // for 1 s while making two full turns in 1.5 s, so onTurned runs about 2.75 s after the call.
    Transform* t = mark->transform();
    Tweens::Kill(t);
    mark->SetActive(true);
    t->SetLocalScale(Vector3::zero);
    t->SetLocalEulerAngles(Vector3::zero);
    TransformTweens::Scale(t, 1.f, 1.f).SetDelay(kRevealDelay).SetEase(Ease::OutExpo);
    Tween turn = TransformTweens::LocalRotate(t, {0.f, 0.f, 720.f}, 1.5f, RotateMode::FastBeyond360)
                     .SetDelay(kRevealDelay)
                     .SetEase(Ease::OutElastic);
    if (onTurned) turn.OnComplete(std::move(onTurned));
}

}  // namespace

void MatchImage::SetMatchStatus(MatchStatus status) {
    Show(TrueContainer, status == MatchStatus::Win);
    Show(Fill, status == MatchStatus::Win);
    Show(FalseContainer, status == MatchStatus::Lose);
    CurrentMatchStatus = status;
}

// Both marks are hidden first, and an unplayed match leaves them so.
void MatchImage::SetMatchStatusAnimation() {
    Show(TrueContainer, false);
    Show(FalseContainer, false);
    if (CurrentMatchStatus == MatchStatus::Lose && FalseContainer) {
        Reveal(FalseContainer.Get(), nullptr);
    } else if (CurrentMatchStatus == MatchStatus::Win && TrueContainer) {
        Transform* fill = Fill ? Fill->transform() : nullptr;
        // The fill starts with no width and widens once the mark has turned. The callback holds it
        // by Ref because it may be destroyed during the wait.
        if (fill) fill->SetLocalScale({0.f, 1.f, 1.f});
        Reveal(TrueContainer.Get(), [fill = Ref<Transform>(fill)] {
            if (fill) TransformTweens::Scale(fill.Get(), 1.f, 1.f).SetEase(Ease::OutElastic);
        });
    }
}

}  // namespace game
