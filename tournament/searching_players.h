// SearchingPlayers: the matchmaking overlay of the `Game` scene. It pretends to connect, then
// reveals the level's enemies one by one under names from `FakeNames` (each enemy and its home
// castle appear in the arena as its row fills) and slides away as the match kicks off.
//
// It must exist before the level spawns, since the level subscribes to `Onbootcompleted` when it
// is created. With n enemies the reveal's callback runs 1.25 + 0.25 n game seconds after
// `SetupMeta` starts, as the overlay begins to slide away; the overlay is gone 1 s later.
#pragma once

#include <array>
#include <functional>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tournament/fake_names.h"

namespace game {

class Level;

class SearchingPlayers : public MonoBehaviour {
public:
    static constexpr float kLeadSeconds = 1.f;
    static constexpr float kRowSeconds = 0.25f;
    static constexpr float kSlideSeconds = 1.f;
    static constexpr float kHeaderOutY = 1400.f;
    /// Up after the header: the hint at the foot of the screen shows as the list leaves.
    static constexpr float kListOutY = 1500.f;

    static inline SingletonSlot<SearchingPlayers> singleton;

    /// The header caption; its parent is the header container.
    Ref<Text> HeaderTmp;
    Ref<engine::CanvasGroup> CanvasGroup;
    /// Row i names enemy i; the parent of row 0 is the list container.
    std::array<Ref<Text>, FakeNames::kMatchSlots> AISearchingNames;
    Ref<GameObject> Taptostart;
    Ref<RectTransform> HeaderRect;
    Ref<RectTransform> ListRect;
    /// Raised once when every enemy has been revealed; cleared after it fires.
    Event<> Onbootcompleted;

    void Awake() override;
    void Start() override;

    /// The reveal; the caller starts it on this overlay. `callback` may be empty.
    Routine SetupMeta(std::function<void()> callback);

private:
    Routine Connect();
    void ShowContainer(const Ref<Text>& child, bool show);
    void SetHeader(const char* text);
    void RevealEnemy(Level& level, int i);
};

}  // namespace game
