/*
 * Turns the sampled pointer into handler calls, once per input phase. Process hit-tests and then
 * runs Press, Move or Release, with UpdateHover placed so that enter comes before down and exit
 * after up. The targets chosen in Press stay in press_ and drag_ until Release clears them, though
 * Move may hand the drag on or drop the press early. Handlers see these targets through data_, so
 * a change to press_ or drag_ needs a SyncData before the next handler runs.
 */
#include "engine/ui/event_system_service.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input_service.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycast.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/world_raycaster.h"

namespace engine {
namespace {

// A plain Component has no enabled flag, so only its object's active state counts; a Behaviour
// must be enabled as well.
bool IsLive(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->isActiveAndEnabled();
    return component.gameObject()->activeInHierarchy();
}

// An object whose only handlers are disabled does not count, so FindHandler walks past it and a
// parent can take the event.
template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components())
        if (dynamic_cast<Handler*>(component.get()) != nullptr && IsLive(*component)) return true;
    return false;
}

// Calls every live component of `target` that implements Handler. Handlers may add components,
// so the list is re-read each step.
template <typename Handler, typename Call>
void Execute(GameObject* target, Call&& call) {
    if (target == nullptr) return;
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* handler = dynamic_cast<Handler*>(components[i].get());
        // Liveness is tested just before each call, so a handler that disables a later component
        // on the same object also stops that component's call.
        if (handler != nullptr && IsLive(*components[i]))
            Guarded(target->name, [&] { call(*handler); });
    }
}

// The first object from `start` upwards that handles the event.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* node = start ? start->transform() : nullptr; node; node = node->parent())
        if (HasHandler<Handler>(*node->gameObject())) return node->gameObject();
    return nullptr;
}

bool PassesDrag(const GameObject& object, const PointerEventData& data) {
    for (const auto& component : object.components()) {
        const auto* passer = dynamic_cast<const IDragPasser*>(component.get());
        if (passer != nullptr && IsLive(*component) && passer->PassesDrag(data)) return true;
    }
    return false;
}

}  // namespace

// Each round restarts the search at the parent, so the target only moves upwards and the loop ends
// at the root at the latest. With no drag handler above, the current target keeps the drag even
// though it asked to pass it.
GameObject* EventSystemService::PassDrag(GameObject* drag) {
    while (drag != nullptr && PassesDrag(*drag, data_)) {
        Transform* parent = drag->transform()->parent();
        GameObject* next = parent ? FindHandler<IDragHandler>(parent->gameObject()) : nullptr;
        if (next == nullptr) break;
        drag = next;
        // Stored and synced first, so the new target finds itself in `pointerDrag`. Move has
        // already set `dragging` by now, so clearing `useDragThreshold` in this call no longer
        // affects when the drag begins.
        drag_ = drag;
        SyncData();
        Execute<IInitializePotentialDragHandler>(
            drag, [&](auto& h) { h.OnInitializePotentialDrag(data_); });
    }
    return drag;
}

EventSystemService::EventSystemService(Engine& engine) : engine_(engine) {
    engine.Service<InputService>();  // its sampling hook must run first
    hook_ = engine.AddHook(FramePhase::Input, [this] { Process(); });
}

// The hook captures `this`, so it must not outlive the service.
EventSystemService::~EventSystemService() {
    engine_.RemoveHook(hook_);
}

float EventSystemService::DragThreshold() const {
    const EventSystem* system = current();
    return system ? system->pixelDragThreshold : EventSystem::kDefaultDragThreshold;
}

void EventSystemService::Process() {
    const InputService& input = engine_.Service<InputService>();
    const InputSnapshot& pointer = input.current();
    // The release frame counts as active too, because Release needs a fresh hit to decide on the
    // click.
    const bool active = pointer.pointerPressed || input.PointerUp();
    hit_ = active ? Raycast(pointer.pointerPosition) : nullptr;
    if (!active) {
        overUi_ = false;
        return;
    }
    data_.delta = pointer.pointerPosition - data_.position;
    data_.position = pointer.pointerPosition;
    if (input.PointerDown()) {
        // The stored position dates from the previous press: after a release at x = 100, a press
        // at x = 400 would otherwise report a jump of 300.
        data_.delta = Vector2::zero;
        UpdateHover(hit_.Get());
        Press();
    } else if (pointer.pointerPressed) {
        UpdateHover(hit_.Get());
        Move();
    }
    // Not an else branch: a press and release sampled in the same frame must run both Press and
    // Release.
    if (input.PointerUp()) {
        Release();
        UpdateHover(nullptr);
    }
}

GameObject* EventSystemService::Raycast(Vector2 screenPoint) {
    UiRegistry& registry = engine_.Service<UiRegistry>();
    registry.Refresh();
    Graphic* graphic = RaycastTopmostGraphic(registry.graphics(), screenPoint);
    // Set before the world raycasters are asked, so their hits leave it false.
    overUi_ = graphic != nullptr;
    if (graphic != nullptr) return graphic->gameObject();
    for (IWorldRaycaster* raycaster : worldRaycasters_)
        if (GameObject* object = raycaster->Raycast(screenPoint)) return object;
    return nullptr;
}

void EventSystemService::SyncData() {
    data_.pointerCurrentRaycast = hit_.Get();
    data_.pointerPress = press_.Get();
    data_.pointerDrag = drag_.Get();
}

void EventSystemService::Press() {
    data_.pressPosition = data_.position;
    data_.clickTime = Time::unscaledTime();
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    // Cleared and synced before the search, so OnPointerDown handlers see no press or drag target,
    // not even their own object.
    press_ = drag_ = nullptr;
    SyncData();
    GameObject* down = FindHandler<IPointerDownHandler>(hit_.Get());
    Execute<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(data_); });
    // Without a down handler the nearest click handler becomes the press target, so an object that
    // handles only clicks can still be clicked.
    press_ = down ? down : FindHandler<IPointerClickHandler>(hit_.Get());
    // Looked up after the down handlers ran, so a drag handler they enabled or disabled is taken
    // into account.
    drag_ = FindHandler<IDragHandler>(hit_.Get());
    SyncData();
    Execute<IInitializePotentialDragHandler>(drag_.Get(),
                                             [&](auto& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystemService::Move() {
    SyncData();
    GameObject* drag = drag_.Get();
    if (drag == nullptr) return;
    const bool moved = data_.delta != Vector2::zero;
    if (!data_.dragging) {
        const float travelled = Vector2::Distance(data_.position, data_.pressPosition);
        // With the default threshold of 10, a press at (100, 100) starts dragging at (106, 108),
        // where the distance is exactly 10. Without the threshold, the first frame with movement
        // starts it.
        if (data_.useDragThreshold ? travelled < DragThreshold() : !moved) return;
        data_.dragging = true;
        drag = PassDrag(drag);
        Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data_); });
        // A drag on another object ends the press now: it gets its Up early and loses its click.
        // When one object has both, the press stays and Release can still send a click.
        if (press_.Get() != drag) {
            Execute<IPointerUpHandler>(press_.Get(), [&](auto& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            press_ = nullptr;
            SyncData();
        }
    }
    // Reads drag_ again because a BeginDrag handler may have destroyed the target. The frame that
    // begins a drag can also send its first OnDrag.
    if (moved) Execute<IDragHandler>(drag_.Get(), [&](auto& h) { h.OnDrag(data_); });
}

void EventSystemService::Release() {
    SyncData();
    GameObject* press = press_.Get();
    Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
    // The click handler is searched from the object now under the pointer, so releasing over a
    // different child of the pressed object still clicks.
    if (press != nullptr && data_.eligibleForClick &&
        press == FindHandler<IPointerClickHandler>(hit_.Get()))
        Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data_); });
    if (data_.dragging) Execute<IEndDragHandler>(drag_.Get(), [&](auto& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.eligibleForClick = false;
    press_ = drag_ = nullptr;
    SyncData();
}

// Enter and exit go to every object that starts or stops being under the pointer: the target and
// its parents, up to the part of the chain both targets share.
void EventSystemService::UpdateHover(GameObject* target) {
    nextHovered_.clear();
    for (Transform* node = target ? target->transform() : nullptr; node; node = node->parent())
        nextHovered_.emplace_back(node->gameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    // hovered_ keeps the old chain until the final swap, since both loops compare against it.
    // Moving from one child of a panel to another exits the first and enters the second, while the
    // panel hears nothing. Destroyed objects are skipped.
    for (const Ref<GameObject>& old : hovered_)
        if (old && !contains(nextHovered_, old))
            Execute<IPointerExitHandler>(old.Get(), [&](auto& h) { h.OnPointerExit(data_); });
    for (const Ref<GameObject>& entered : nextHovered_)
        if (entered && !contains(hovered_, entered))
            Execute<IPointerEnterHandler>(entered.Get(), [&](auto& h) { h.OnPointerEnter(data_); });
    hovered_.swap(nextHovered_);
}

}  // namespace engine
