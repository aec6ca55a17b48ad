/*
 * Decides whether a brick can be taken from the owner's back stack, without removing one itself.
 * An enemy is halted before the stack is looked at, so one with no bricks is first stopped and
 * then sent off again.
 */
#include "arena/castles/drop_intake.h"

#include "arena/actors/actor.h"
#include "arena/actors/enemy.h"
#include "engine/audio/haptics.h"
#include "shell/audio_groups.h"

namespace game {

bool DropIntake::Begin(Actor& owner) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (enemy != nullptr) enemy->StopForPour();
    // The last brick is still on the stack at this point, so the call goes on to return true.
    if (owner.BackStack.size() == 1) owner.SetRig(false);
    if (owner.BackStack.empty()) {
        if (enemy != nullptr) enemy->GoBackToCollect();
        return false;
    }
    if (enemy == nullptr) {
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayStoneDropClip(true, 1.f);
        Haptics::Play(HapticType::SoftImpact);
    }
    return true;
}

}  // namespace game
