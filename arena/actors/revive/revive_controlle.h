// ReviveControlle: the hero's one revive offer. When the hero first falls at zero health a screen
// counts down from 5 in game time while the match clock stands still; a watched rewarded video at
// "RW_Revive" brings the hero back with 100 more health, a refusal or the end of the countdown
// lets it die.
//
// The offer answers once: the first of a click, the decline, the video's answer or the countdown's
// end acts and every later one is ignored, so the hero revives or dies exactly once. Every way out
// clears the countdown (the clock runs again) and gives back the normal speed if the offer stopped
// time, also when the screen goes with the scene while a video plays.
#pragma once

#include "arena/match/revive_countdown.h"
#include "common/i_bonus_item.h"
#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class ReviveControlle : public MonoBehaviour, public ReviveCountdown {
public:
    static constexpr int kCountFrom = 5;
    static constexpr float kReviveHealth = 100.f;
    static constexpr const char* kPlacement = "RW_Revive";

    /// Where the offer stands; only `Counting` takes an answer from the player.
    enum class OfferState { Idle, Counting, VideoPlaying, Revived, Declined };

    static inline Ref<ReviveControlle> singleton;
    Ref<GameObject> ReviveCanvas;
    Ref<Button> ReviveButton;
    /// The no-thanks button: the player lets the hero die at once.
    Ref<Button> DeclineButton;
    /// The bonus-skin widget, shown under `ExtraRewards` and granted with a watched video.
    Ref<IBonusItem> Extra;
    Ref<GameObject> ReviveIcon;
    Ref<Text> CountDownText;
    /// The running countdown; empty when no offer is open.
    Coroutine CountDownCouroutine;
    bool isRewived = false;

    void Awake() override { Publish(); }
    void Start() override;
    void OnDestroy() override;
    bool CountingDown() const override { return static_cast<bool>(CountDownCouroutine); }

    /// Opens the offer for the fallen hero.
    void CheckRevive();
    /// The video's answer, `b` true when it was watched.
    void ReviveOnCallBack(bool b);
    /// Stops the countdown, hides the screen and gives back the normal speed.
    void CloseReviveCanvas();
    void OpenReviveCanvas();
    Routine IOpenReviveCanvas();
    Routine Revive();
    /// The player's click on the revive button.
    void OnReviveClick();
    /// The player's click on the no-thanks button.
    void OnDecline();
    OfferState State() const { return state_; }

private:
    /// Stands in `singleton` and, for the match clock, in `ReviveCountdown::current`.
    void Publish() {
        singleton = this;
        current = this;
    }
    /// The offer ends in the hero's death.
    void LetDie();
    void ReleaseTime();

    OfferState state_ = OfferState::Idle;
    bool holdsTime_ = false;
};

}  // namespace game
