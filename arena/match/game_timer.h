// GameTimer: the match clock on the HUD. The kick-off enables it (the scene keeps it disabled
// until then) and it starts counting on its first frame: it counts `timeRemaining` down on the
// HUD and `timePassed` up, ends the match with a time-up at zero, stands still while the revive
// offer counts down or once the match has ended, and runs half time in its two cohorts. It also
// paces the mid-match interstitial: 45 s of clock time after the last one, the hero's next
// upgrade moment may show one.
//
// All times are clock seconds: scaled game time, so the clock slows in slow motion and stops at
// time scale 0. The tutorial level has no clock.
#pragma once

#include <string>

#include "arena/match/half_time_ui.h"
#include "arena/match/upgrade_interstitial.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class GameTimer : public MonoBehaviour, public UpgradeInterstitial {
public:
    static constexpr float kHalfTimeLeadIn = 6.f;
    static constexpr float kCountdownSeconds = 5.f;
    static constexpr float kFsSpacing = 45.f;

    /// Clock time left; the scene sets the match length.
    float timeRemaining = 10.f;
    bool timerIsRunning = false;
    Ref<Text> timeText;
    /// Clock time played since the kick-off.
    float timePassed = 0.f;
    /// The match length, taken from `timeRemaining` when the clock starts.
    float initialTime = 0.f;
    bool isHalfTime = false;
    Ref<HalfTimeUI> halfTimeUI;
    /// Half time was skipped for this match: no interstitial was available at its lead-in.
    bool isNoAdd = false;
    /// Clock time left until the next mid-match interstitial may be shown.
    float FsTime = 0.f;
    bool UpgradeFsAvailable = false;

    void Start() override;
    void Update() override;

    /// The clock text "mm:ss" of `timeToDisplay` + 1 s, written to `timeText`.
    void DisplayTime(float timeToDisplay);
    /// The seconds figure of `timeToDisplay` + 1 s, as the half-time countdown shows it.
    static std::string GetHalfTime(float timeToDisplay);
    /// The time played, as the lose screen shows it.
    std::string GetSurvided() const;
    /// Called at the hero's upgrade moments; shows "MidGameUpgradeFS" when armed and available.
    void ShowFSIfUpgradeFsAvailable() override;

    /// "mm:ss" of `timeToDisplay` + 1 s.
    static std::string ClockText(float timeToDisplay);

private:
    /// Counts one frame; false when the clock ran out this frame.
    bool Count(float dt);
    void TimeRunOut();
    void LeadInto(float t);

    int shownSeconds_ = -1;
};

}  // namespace game
