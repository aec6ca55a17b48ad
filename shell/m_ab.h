// M_AB: the player's A/B cohort, decided once per run from the publisher kit, and the start of the
// app. Lives on the scene object "M_AB", kept reachable in every scene by the scene data.
//
// `CurrentABCheck` answers whether a variant is on: five flags are on for every cohort,
// `Tutorial` and `StackFalling` also under `ZoningTutStackFall`, every other flag only when it is
// the cohort itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "shell/ab.h"
#include "shell/prelude.h"

namespace game {

class M_Shop;

class M_AB : public MonoBehaviour {
public:
    int CurrentAB = static_cast<int>(AB::Control1);
    bool IsDebug = false;
    Ref<Dropdown> ABChangeDropdown;
    Ref<Button> ResetButton;
    Ref<GameObject> M_ConnectionObject;
    Ref<game::M_Shop> M_Shop;
    std::vector<std::string> ABList;

    static M_AB* Singleton();
    static inline Ref<M_AB> II;

    static constexpr float GameSpeed = 1.1f;

    bool CurrentABCheck(AB aB) const;
    bool IsWinAB(AB aB) const;
    void ChangeAB();

    void Awake() override;
    void Start() override;

private:
    void ShowDropdown(bool visible);
    void DecideCohort();
    void StartServices();
};

}  // namespace game
