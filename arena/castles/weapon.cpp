/*
 * Ties a bow to the hero's death event while it is enabled; the death destroys this component, not
 * its whole object.
 */
#include "arena/castles/weapon.h"

#include "arena/actors/hero.h"
#include "engine/core/objects.h"

namespace game {

void Weapon::OnEnable() {
    if (Hero* hero = Hero::Singleton()) hero->OnPlayerDie.Add(this, &Weapon::OnHeroDied);
}

void Weapon::OnDisable() {
    Hero* hero = Hero::Singleton();
    // With no hero there is no event to unsubscribe from.
    if (hero == nullptr) {
        Destroy(this);
        return;
    }
    hero->OnPlayerDie.Remove(this, &Weapon::OnHeroDied);
}

void Weapon::OnHeroDied() {
    Destroy(this);
}

}  // namespace game
