// M_Ads: the game's stand-in rewarded availability on the scene object "M_Ads". The flag is false
// from creation and comes back `RWreloadedTime` seconds of game time after the scene starts; every
// change is announced through `OnRewardedAvaileableChanged`. Its rewarded panel is never shown.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "common/static_state.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class M_Ads : public MonoBehaviour {
public:
    static inline Event<bool> OnRewardedReturn;
    static inline Event<> OnRewardedAvaileableChanged;
    static inline const bool resetListed_ = StaticState::Add([] {
        OnRewardedReturn.Clear();
        OnRewardedAvaileableChanged.Clear();
    });

    Ref<GameObject> RewardedAdsContainer;
    bool IsRewardedAvaileable = true;
    int RWreloadedTime = 5;

    static M_Ads* I();

    void Awake() override;
    void Start() override;
    void Close();
    void Rewarded_OnCallBack(bool isWatched);

private:
    void SetAvailable(bool available);
    Routine ReloadAfterDelay();

    static inline SingletonSlot<M_Ads> II;
};

}  // namespace game
