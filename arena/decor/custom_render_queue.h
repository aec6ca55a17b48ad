// CustomRenderQueue: lets a UI image, or else a text, draw over everything: it gets its own copy
// of its rendering material with the UI depth test set to `comparison` (always passing).
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/render/compare_function.h"
#include "engine/ui/graphic.h"

namespace game {

class CustomRenderQueue : public MonoBehaviour {
public:
    CompareFunction comparison = CompareFunction::Always;

    void Start() override;

private:
    void Apply(Graphic& graphic) const;
};

}  // namespace game
