/*
 * Answers static input queries from the snapshots of the current engine's InputService and stores
 * nothing of its own. Held-state queries read the current snapshot, while down and up queries go
 * through the service, which compares it with the previous one. Touches are built from the primary
 * pointer, so a mouse press also reads as touch 0.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/input_service.h"

namespace engine {
namespace {

InputService& Service() {
    return Engine::Instance().Service<InputService>();
}

float KeyPair(const InputSnapshot& state, KeyCode negative, KeyCode negativeAlt, KeyCode positive,
              KeyCode positiveAlt) {
    // The two keys of a side count once together: LeftArrow plus A still gives -1, and holding
    // both sides gives 1 - 1 = 0.
    const bool minus = state.Key(negative) || state.Key(negativeAlt);
    const bool plus = state.Key(positive) || state.Key(positiveAlt);
    return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

void Input::SetSource(InputSource* source) {
    Service().SetSource(source);
}

Vector3 Input::mousePosition() {
    const Vector2 position = Service().current().pointerPosition;
    return {position.x, position.y, 0.f};
}

bool Input::GetMouseButton(int button) {
    return button == 0 && Service().current().pointerPressed;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Service().PointerDown();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Service().PointerUp();
}

int Input::touchCount() {
    const InputService& service = Service();
    // The release frame counts as a touch although the pointer is already up, so a caller that
    // checks touchCount first still gets to see the Ended phase.
    return service.current().pointerPressed || service.PointerUp() ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    // Index 0 is refused too while there is no touch.
    if (index != 0 || touchCount() == 0) {
        Debug::LogError(
            fmt::format("Input.GetTouch({}): index out of bounds; check touchCount "
                        "first.",
                        index));
        return {};
    }
    const InputService& service = Service();
    Touch touch;
    touch.position = service.current().pointerPosition;
    touch.deltaPosition = touch.position - service.previous().pointerPosition;
    if (service.PointerDown()) {
        touch.phase = Touch::Phase::Began;
        // The previous snapshot holds where the pointer rested before the press. Without this
        // reset, a press at x = 300 after resting at x = 100 would report a 200-pixel move.
        touch.deltaPosition = Vector2::zero;
    } else if (service.PointerUp()) {
        touch.phase = Touch::Phase::Ended;
    } else {
        touch.phase =
            touch.deltaPosition == Vector2::zero ? Touch::Phase::Stationary : Touch::Phase::Moved;
    }
    return touch;
}

bool Input::GetKey(KeyCode key) {
    return Service().current().Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return Service().KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return Service().KeyUp(key);
}

bool Input::anyKey() {
    const InputSnapshot& state = Service().current();
    return state.keys.any() || state.pointerPressed;
}

float Input::GetAxis(std::string_view axisName) {
    const InputSnapshot& state = Service().current();
    if (axisName == "Horizontal")
        return KeyPair(state, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (axisName == "Vertical")
        return KeyPair(state, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    Debug::LogError(
        fmt::format("Input axis \"{}\" is not set up; use \"Horizontal\" or "
                    "\"Vertical\".",
                    axisName));
    return 0.f;
}

}  // namespace engine
