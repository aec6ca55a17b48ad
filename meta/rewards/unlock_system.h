// UnlockSystem: the skin-unlock page shown after a win. Closing hides the page.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class UnlockSystem : public MonoBehaviour {
public:
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace game
