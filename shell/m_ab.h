// M_AB: the player's A/B cohort, decided once per run from the publisher kit, and the start of the
// app. Lives on the scene object "M_AB", kept reachable in every scene by the scene data.
//
// `CurrentABCheck` answers whether a variant is on: five flags are on for every cohort,
// `Tutorial` and `StackFalling` also under `ZoningTutStackFall`, every other flag only when it is
// the cohort itself.
#pragma once

#include <string>
#include <vector>

#include "common/ab.h"
#include "common/i_cohort_source.h"
#include "common/i_shop.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"

namespace game {

class M_AB : public MonoBehaviour, public ICohortSource {
public:
    int CurrentAB = static_cast<int>(AB::Control1);
    bool IsDebug = false;
    Ref<Dropdown> ABChangeDropdown;
    Ref<Button> ResetButton;
    Ref<GameObject> M_ConnectionObject;
    Ref<IShop> M_Shop;
    std::vector<std::string> ABList;

    static M_AB* Singleton();
    static inline SingletonSlot<M_AB> II;

    static constexpr float GameSpeed = 1.1f;

    bool CurrentABCheck(AB aB) const;
    bool IsWinAB(AB aB) const;
    void ChangeAB();
    int CurrentCohort() const override { return CurrentAB; }

    void Awake() override;
    void Start() override;

private:
    void ShowDropdown(bool visible);
    void DecideCohort();
    void StartServices();
};

}  // namespace game
