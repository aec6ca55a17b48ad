// Keeps its object alive across scene loads, from its Start on.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"

namespace game {

class DontDestroy : public MonoBehaviour {
public:
    void Start() override { DontDestroyOnLoad(gameObject()); }
};

}  // namespace game
