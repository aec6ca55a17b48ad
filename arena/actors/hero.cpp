#include "arena/actors/hero.h"

#include "engine/core/objects.h"

namespace game {

Hero* Hero::Singleton() {
    return m_instance.OrFindOfType();
}

}  // namespace game
