// BlockPool: a list of bricks kept by scene data; the game does not read it.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

class BlockPool : public Component {
public:
    std::vector<Ref<GameObject>> blocks;
};

}  // namespace game
