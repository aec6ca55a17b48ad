#include "arena/actors/hero.h"

#include "engine/core/objects.h"

namespace game {

Hero* Hero::Singleton() {
    if (Hero* live = m_instance.Get()) return live;
    m_instance = FindObjectOfType<Hero>();
    return m_instance.Get();
}

}  // namespace game
