// NameCard: the plate behind a matchmaking row, shown once the row has a name. The reveal fills the
// rows one by one; an empty row keeps its card hidden, so only the players found show a card.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace scenes {

class NameCard : public engine::MonoBehaviour {
public:
    /// Watches `name` and shows `card` when it is filled in.
    static NameCard* Fit(engine::Text& name, engine::GameObject& card);
    void LateUpdate() override;

    engine::Ref<engine::Text> name;
    engine::Ref<engine::GameObject> card;
};

}  // namespace scenes
