// Keeps its object alive across scene loads, from its Start on.
#pragma once

#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "shell/prelude.h"

namespace game {

class DontDestroy : public MonoBehaviour {
public:
    void Start() override { DontDestroyOnLoad(gameObject()); }
};

}  // namespace game
