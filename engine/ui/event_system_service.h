// EventSystemService: the per-engine pointer dispatch behind EventSystem (see event_system.h and
// event_handlers.h for what is sent when). Made by the UI registry, after the input service, so its
// input-phase hook runs after sampling. Objects are held as Refs between frames, so a handler that
// destroys what it was pressing on ends that press quietly.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class EventSystem;
class IWorldRaycaster;

class EventSystemService final : public EngineService {
public:
    explicit EventSystemService(Engine& engine);
    ~EventSystemService() override;
    EventSystemService(const EventSystemService&) = delete;
    EventSystemService& operator=(const EventSystemService&) = delete;

    void Add(EventSystem* system) { systems_.push_back(system); }
    void Remove(EventSystem* system) { std::erase(systems_, system); }
    EventSystem* current() const { return systems_.empty() ? nullptr : systems_.back(); }
    void AddWorldRaycaster(IWorldRaycaster* raycaster) { worldRaycasters_.push_back(raycaster); }
    void RemoveWorldRaycaster(IWorldRaycaster* raycaster) {
        std::erase(worldRaycasters_, raycaster);
    }

    bool pointerOverUi() const { return overUi_; }
    /// The object under the pointer in the last dispatch (UI or world), or nullptr.
    GameObject* currentRaycast() const { return hit_.Get(); }

private:
    void Process();
    GameObject* Raycast(Vector2 screenPoint);
    void Press();
    void Move();
    /// The drag target after the passers on the way up had their say.
    GameObject* PassDrag(GameObject* drag);
    void Release();
    void UpdateHover(GameObject* target);
    void SyncData();
    float DragThreshold() const;

    Engine& engine_;
    int hook_ = 0;
    std::vector<EventSystem*> systems_;
    std::vector<IWorldRaycaster*> worldRaycasters_;
    bool overUi_ = false;
    PointerEventData data_;
    Ref<GameObject> hit_, press_, drag_;
    std::vector<Ref<GameObject>> hovered_, nextHovered_;
};

}  // namespace engine
