// LightingController: the lightning cloud a fighter carries, on while its cloud buff runs (its
// object active). It keeps a list of the other living fighters near it and on screen
// (`IlookForEnemy`, renewed about every 22 frames) and strikes them in cycles (`ILookForAttack`):
// it aims for 1 s, during which an enemy carrier stands still, strikes every listed fighter with
// one bolt each (as many as it has bolts) and rests 1 s.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Actor;
class LighteningObject;

class LightingController : public MonoBehaviour {
public:
    static constexpr int kScanEndOfFrames = 20;
    static constexpr float kAimSeconds = 1.f;
    static constexpr float kRestSeconds = 1.f;

    /// The bolts; bolt i serves target i.
    std::vector<Ref<game::LighteningObject>> LighteningObject;
    /// The fighters the cloud will strike.
    std::vector<Ref<game::Actor>> ActorsInRange;
    /// The carrier.
    Ref<game::Actor> Actor;
    /// The visible cloud.
    Ref<GameObject> cloudobject;

    void OnEnable() override;
    void OnDisable() override;

    /// The endless scan that keeps `ActorsInRange`.
    Routine IlookForEnemy();
    /// The endless aim-and-strike cycle.
    Routine ILookForAttack();
    /// Half the carrier's attack range.
    float Range() const;

private:
    Routine StartCloud();
    bool Listed(const game::Actor* fighter) const;
    /// Aims the bolts at the listed fighters; an enemy carrier halts.
    void Aim();
    void Strike();
    /// An enemy carrier's agent, on or off; never on for a dead one.
    void SetCarrierWalking(bool on) const;

    bool aiming_ = false;
};

}  // namespace game
