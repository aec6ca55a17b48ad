// InputService: the per-engine input state behind the `Input` facade.
//
// In the input phase of each frame it samples its source once, keeps the previous sample for the
// edges (pressed this frame, released this frame) and raises the finger events. Without a source
// the devices read idle. The service is made on first use; the UI event service makes it before
// itself so sampling always precedes UI dispatch within a frame.
#pragma once

#include "engine/core/engine.h"
#include "engine/input/finger.h"
#include "engine/input/input_source.h"

namespace engine {

class InputService final : public EngineService {
public:
    explicit InputService(Engine& engine);
    ~InputService() override;
    InputService(const InputService&) = delete;
    InputService& operator=(const InputService&) = delete;

    /// Not owned; it must stay alive until replaced (nullptr: idle devices).
    void SetSource(InputSource* source) { source_ = source; }
    InputSource* source() const { return source_; }

    const InputSnapshot& current() const { return current_; }
    const InputSnapshot& previous() const { return previous_; }
    bool PointerDown() const { return current_.pointerPressed && !previous_.pointerPressed; }
    bool PointerUp() const { return !current_.pointerPressed && previous_.pointerPressed; }
    bool KeyDown(KeyCode key) const { return current_.Key(key) && !previous_.Key(key); }
    bool KeyUp(KeyCode key) const { return !current_.Key(key) && previous_.Key(key); }
    /// The primary finger while the pointer is held (its age grows each frame).
    const Finger& primaryFinger() const { return finger_; }

private:
    void Sample();
    void RaiseFingerEvents();

    Engine& engine_;
    int hook_ = 0;
    InputSource* source_ = nullptr;
    InputSnapshot current_;
    InputSnapshot previous_;
    Finger finger_;
};

}  // namespace engine
