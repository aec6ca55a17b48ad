// Ball: a coloured ball of the colour-sorting board that LevelGenerator lays out. `ID` is its
// colour slot; it knows the cell it stands on.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/outline.h"

namespace game {

class PlaceHolder;

class Ball : public MonoBehaviour {
public:
    int ID = 0;
    Ref<engine::Outline> Outline;
    /// The board owns its cells; a ball only points at its own.
    std::weak_ptr<game::PlaceHolder> PlaceHolder;
};

}  // namespace game
