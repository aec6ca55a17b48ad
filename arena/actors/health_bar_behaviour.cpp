#include "arena/actors/health_bar_behaviour.h"

namespace game {

void HealthBarBehaviour::SetHealth(float health, float maxHealth, bool /*anim*/) {
    shownHealth = health;
    shownMaxHealth = maxHealth;
}

}  // namespace game
