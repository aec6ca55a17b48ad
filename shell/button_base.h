// ButtonBase: the clickable button of the game's screens, driven by the UI event system.
//
// While the pointer is pressed on it the button shrinks its `AnimationObject` to 0.9 of its rest
// scale, and grows back when the press ends (a click or leaving the button). A click plays
// `AudioType` through the audio manager, gives a soft haptic pulse and raises `OnClickEvent`.
// With `Enable` false presses and clicks are ignored. A button can also pulse (a looping punch of
// its own scale) to draw attention: `isPulse` starts it when the button is created, `StartPulse`
// and `KillPulse` switch it at run time.
//
// Every tween here runs on unscaled time, so buttons animate on screens that stop game time
// (time-up, offline overlay, ads). Scene data sets `AnimationObject`, `AudioType` and `isPulse`
// before the object is first activated.
#pragma once

#include "common/audio_type.h"
#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace game {

class ButtonBase : public MonoBehaviour,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler {
public:
    game::AudioType AudioType = game::AudioType::Button;
    /// Raised on every accepted click; code may raise it directly to imitate a click.
    Event<> OnClickEvent;
    /// Raised when the pointer goes down on the button, enabled or not.
    Event<> OnFingerDownEvent;
    /// The part that shrinks while pressed; may be empty.
    Ref<Transform> AnimationObject;
    bool Enable = true;
    bool isPulse = false;

    void Awake() override;

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;

    /// After `delay` seconds of game time, punches the button's own scale by 1/`ratio` of its
    /// current scale, one 2 s cycle after another, until `KillPulse`. Replaces a pulse that is
    /// already running or waiting. [Limit: ratio != 0]
    void StartPulse(float delay, int ratio);
    /// Stops the pulse (also one still waiting for its delay). Without `resetToScaleOne` the
    /// button keeps the scale the punch had reached.
    void KillPulse(bool resetToScaleOne);

private:
    Routine PulseRoutine(float delay, int ratio);
    void ScaleAnimationObject(float scale);
    void PlayClickSound() const;

    bool _isPressed = false;
    Tween _tween;
    Tween _pulseTween;
    float _firstScale = 1.f;
};

}  // namespace game
