// BlockPool: a list of bricks kept by scene data; the game does not read it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "shell/prelude.h"

namespace game {

class BlockPool : public Component {
public:
    std::vector<Ref<GameObject>> blocks;
};

}  // namespace game
