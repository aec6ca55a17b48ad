// HalfTimeUI: the half-time banner of the HUD. The match clock slides it in 6 s before half
// time, counts down on it, and at half time fades its overlay in and slows the match to 0.06; the
// first tap then shows the "FSHalfTime" interstitial and resumes the match at normal speed.
//
// A tap when no interstitial is available any more, or the end of the match, closes the overlay
// too, and leaving the scene while it holds the slow motion restores the normal speed: the match
// is never left stuck at 0.06.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class HalfTimeUI : public MonoBehaviour {
public:
    static constexpr float kSlowMotion = 0.06f;
    static constexpr Vector2 kParkedPosition{0.f, 400.f};
    static constexpr float kShownY = 0.f;
    static constexpr float kGoneY = 450.f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.4f;

    Ref<RectTransform> TimerRect;
    Ref<CanvasGroup> Cg;
    bool isStarted = false;
    /// Half time has been reached and the overlay waits for a tap.
    bool timeisUp = false;
    Ref<Text> timeText;

    /// Whether this match's cohort has a half time (`Halftime` or `HalfTimeTwo`).
    static bool HalfTimeOn();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The lead-in, 6 s before half time: the HUD goes, the banner slides in.
    void StartTimer();
    /// Half time: the banner leaves, the overlay fades in and the match slows down.
    void TimeisUp();

private:
    void OnTap();
    /// Normal speed again; the overlay fades out, then (with `showHud`) the HUD comes back.
    void Resume(bool showHud);
    void ReleaseSlowMotion();

    bool holdsSlowMotion_ = false;
    bool resuming_ = false;
};

}  // namespace game
