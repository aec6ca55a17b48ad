/*
 * Redirects an animator entering an attack state to a randomly numbered state, with no blend time.
 */
#include "arena/actors/ai_attack_behaviour.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace game {

void AIAttackBehaviour::OnStateEnter(engine::Animator& animator,
                                     const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    // The upper bound is exclusive, hence the + 1.
    const int variant = engine::Random::Range(kFirstVariant, kLastVariant + 1);
    animator.CrossFade(std::to_string(variant), 0.f);
}

}  // namespace game
