// SimpleBlockPoolMember: put by the brick pool on every brick it makes (see prefab_pool_member.h).
#pragma once

#include "shell/prefab_pool_member.h"

namespace game {

class SimpleBlockPoolMember final : public PrefabPoolMember {};

}  // namespace game
