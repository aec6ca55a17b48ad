#include "arena/actors/enemy.h"

#include "engine/anim/animator.h"

namespace game {

void Enemy::StopForPour() {
    if (agent) agent->isStopped = true;
    if (animator) animator->SetBool("Run", false);
}

void Enemy::ResumeAfterPour() {
    if (!agent || !agent->isStopped) return;
    agent->isStopped = false;
    if (animator) animator->SetBool("Run", true);
}

}  // namespace game
