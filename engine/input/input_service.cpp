/*
 * Samples the source from an Input-phase hook, keeps the sample before it and raises finger events
 * from the difference. The hook captures this, so the destructor has to remove it.
 */
#include "engine/input/input_service.h"

#include "engine/core/time.h"
#include "engine/input/finger_events.h"

namespace engine {

InputService::InputService(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(FramePhase::Input, [this] { Sample(); })) {}

InputService::~InputService() {
    engine_.RemoveHook(hook_);
    FingerEvents::OnFingerDown.Clear();
    FingerEvents::OnFingerUp.Clear();
}

void InputService::Sample() {
    // Saved first because the source edits current_ in place.
    previous_ = current_;
    // Losing the source mid-press resets the pointer to released, so the up event still fires.
    if (source_ != nullptr)
        source_->Sample(current_);
    else
        current_ = InputSnapshot{};
    RaiseFingerEvents();
}

void InputService::RaiseFingerEvents() {
    if (PointerDown()) {
        finger_ = Finger{0, current_.pointerPosition, current_.pointerPosition, 0.f};
        FingerEvents::OnFingerDown.Invoke(finger_);
    } else if (current_.pointerPressed || PointerUp()) {
        finger_.screenPosition = current_.pointerPosition;
        finger_.age += Time::unscaledDeltaTime();
    }
    if (PointerUp()) FingerEvents::OnFingerUp.Invoke(finger_);
}

}  // namespace engine
