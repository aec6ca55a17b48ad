/*
 * Hands bricks over by polling: on each pass Intake asks the target for its owner and readiness,
 * lets HaltAndOfferBrick prepare the owner, and has the target take a brick only if one is left.
 */
#include "arena/actors/pour_step.h"

#include "arena/actors/actor.h"
#include "engine/audio/haptics.h"
#include "shell/audio_groups.h"

namespace game {
namespace {

/// Clears a running-loop mark when the loop's frame goes, however it ends.
struct RunningMark {
    explicit RunningMark(bool* mark) : mark_(mark) {
        if (mark_ != nullptr) *mark_ = true;
    }
    ~RunningMark() {
        if (mark_ != nullptr) *mark_ = false;
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    bool* mark_;
};

}  // namespace

bool PourStep::HaltAndOfferBrick(Actor& owner) {
    owner.StopForPour();
    // The last brick is still on the stack here; the caller takes it after this returns.
    if (owner.BackStack.size() == 1) owner.SetRig(false);
    if (owner.BackStack.empty()) {
        owner.GoBackToCollect();
        return false;
    }
    if (owner.IsHero()) {
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayStoneDropClip(true, 1.f);
        Haptics::Play(HapticType::SoftImpact);
    }
    return true;
}

bool PourStep::NextInsideMark(bool inside, bool previous, const Actor& owner) {
    // An owner who stays inside with bricks gets true, false, true, false over four frames.
    return inside && !previous && !owner.BackStack.empty();
}

Routine PourStep::Intake(PourTarget& target, bool* running) {
    // Lives in the coroutine's frame, so `running` must outlive the loop.
    RunningMark mark(running);
    for (;;) {
        Actor* owner = target.PourOwner();
        if (owner == nullptr || !owner->isAlive) {
            co_await NextFrame();
            continue;
        }
        if (target.ReadyToPour(*owner)) {
            if (HaltAndOfferBrick(*owner)) target.TakePouredBrick(*owner);
            co_await WaitForSeconds(kSeconds);
        }
        // The owner is asked for again because the wait may have changed it; one who has left is
        // not resumed here.
        if (target.PourOwner() == owner) owner->ResumeAfterPour();
        co_await NextFrame();
    }
}

}  // namespace game
