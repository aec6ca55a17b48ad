// M_Connection: the connectivity monitor on the persistent object "M_Connection". Active only in
// the connectivity cohort; the probing loop arrives with the monitor itself.
#pragma once

#include "common/connection_result.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class M_Connection : public MonoBehaviour {
public:
    static inline SingletonSlot<M_Connection> II;
    static inline SingletonSlot<M_Connection> singleton;
    /// The last probe's answer; working until a probe says otherwise.
    ConnectionResult lastConnectionResult = ConnectionResult::Working;

    /// The instance, found by the object's name when none is registered.
    static M_Connection* I();

    void Awake() override;
    /// Starts probing, the first probe after `delayMilliseconds`.
    void CheckConnectionAsyncLoop(int delayMilliseconds);
};

}  // namespace game
