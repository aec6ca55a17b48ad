// QuestionCanvasController: the power-up card panel that a hero's question pick-up opens. It
// exists only in the cohort with the flag `Update`; elsewhere its object is switched off when it
// wakes, and a deal request does nothing.
//
// A deal (`RandomlyInitialize`, the routine "IRandomlyInitialize") shows up to three different
// cards from the card table (fewer when the table is shorter), opens the panel, and one frame
// later stops the match (time scale 0) and lets the cards be tapped. A tap (`SelectButton`) shows
// an interstitial at "QuestionPowerUp" first when one is available; then the match runs again,
// the chosen card slides to the middle while the others shrink, the panel closes and the hero gets
// the card's power-up; 2 s of game time later the cards are laid out again and the panel hides.
//
// Each offer is applied once: taps after the first and repeated ad callbacks do nothing. A new
// deal kills the motions and the choice of the previous offer. Whatever way the panel is left
// (a pick, a new deal that finds nothing to offer, the object switched off or destroyed), a time
// scale it stopped is set back to the match speed.
#pragma once

#include <array>
#include <vector>

#include "arena/pickups/card_object.h"
#include "common/collectabletype.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace game {

class QuestionCanvasController : public MonoBehaviour {
public:
    static constexpr int kCards = 3;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kDealSeconds = 0.2f;
    static constexpr float kCloseSeconds = 2.f;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 1.8f;

    static inline SingletonSlot<QuestionCanvasController> singleton;

    /// States "CardSelectionUI" and "Close"; may be empty. A canvas group on `Panel` is faded in
    /// and out with them, in real time.
    Ref<Animator> animator;
    std::array<Ref<CardObject>, kCards> cardObjects;
    Ref<GameObject> Panel;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Deals the cards and opens the panel; nothing while the panel's object is inactive.
    void RandomlyInitialize();
    /// The card the player tapped; only the first tap of an offer counts.
    void SelectButton(CardObject* cardObject);
    /// True while the dealt cards wait for a tap.
    bool Offering() const { return offering_; }

private:
    Routine IRandomlyInitialize();
    Routine IChoose(int chosen);
    void StopTime();
    void RestoreTime();
    void KillTweens();
    void FadePanel(float alpha, float seconds);
    void LayOutCards();
    void EnableButtons(bool on);

    std::vector<Tween> tweens_;
    bool offering_ = false;
    bool stoppedTime_ = false;
    /// Raised per offer, so a late or repeated ad callback of an older tap does nothing.
    int offer_ = 0;
};

}  // namespace game
