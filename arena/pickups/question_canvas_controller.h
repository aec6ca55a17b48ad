// QuestionCanvasController: the power-up card panel a hero's question pick-up opens.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class QuestionCanvasController : public MonoBehaviour {
public:
    static inline SingletonSlot<QuestionCanvasController> singleton;

    /// Deals three cards and opens the panel.
    void RandomlyInitialize();
};

}  // namespace game
