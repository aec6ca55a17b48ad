/*
 * Settles which A/B cohort is in force, then starts the opening scene and the services that depend
 * on it. In a normal run Start does all of this by itself. In a debug run Awake fills a dropdown
 * and Start stops early, so nothing boots until ChangeAB takes the chosen value. On both paths
 * CurrentAB must be set before the installer and StartServices run.
 */
#include "shell/m_ab.h"

#include <algorithm>

#include "ads/m_connection.h"
#include "common/cohort_flags.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "shell/kestrane.h"
#include "shell/opening_installer.h"

namespace game {
namespace {

constexpr int kDebugBlankOptions = 5;

}  // namespace

M_AB* M_AB::Singleton() {
    return II.OrFindByName("M_AB");
}

bool M_AB::CurrentABCheck(AB aB) const {
    return CohortFlags::Check(CurrentAB, aB);
}

// Unlike CurrentABCheck, this doesn't count a flag as on merely because it is the current cohort.
bool M_AB::IsWinAB(AB aB) const {
    return CohortFlags::AlwaysOn(aB) || (CohortFlags::OnUnderZoningTutStackFall(aB) &&
                                         CurrentAB == static_cast<int>(AB::ZoningTutStackFall));
}

void M_AB::ShowDropdown(bool visible) {
    if (!ABChangeDropdown) return;
    // The parent is switched, so whatever else sits under it appears and disappears with the
    // dropdown.
    if (Transform* parent = ABChangeDropdown->transform()->parent())
        parent->gameObject()->SetActive(visible);
}

void M_AB::Awake() {
    II = this;
    if (!IsDebug) {
        ShowDropdown(false);
        return;
    }
    if (M_Shop) M_Shop->SetShopActive(false);
    if (ResetButton)
        ResetButton->onClick.Add([button = ResetButton] {
            if (button) button->SetInteractable(false);
        });
    if (ABChangeDropdown) {
        std::vector<std::string> options(kABNames.begin(), kABNames.end());
        // The blanks come after the real names, so the index of each name is unchanged.
        options.insert(options.end(), kDebugBlankOptions, "-");
        ABChangeDropdown->ClearOptions();
        ABChangeDropdown->AddOptions(options);
    }
    ShowDropdown(true);
}

void M_AB::Start() {
    // Filled before DecideCohort, which looks the cohort's index up in this list.
    ABList.assign(kABNames.begin(), kABNames.end());
    if (IsDebug) return;
    DecideCohort();
    if (auto* installer = FindObjectOfType<OpeningInstaller>()) installer->Initialize();
    StartServices();
}

void M_AB::DecideCohort() {
    const std::optional<std::string> cohort = Kestrane::GetPlayerCohort();
    if (!cohort) {
        CurrentAB = static_cast<int>(AB::Control1);
        return;
    }
    std::vector<std::string> tests = Kestrane::GetAbTests();
    // The kit keeps spaces, so " B" from "A, B" must become "B" to match a cohort named "B".
    for (std::string& test : tests) std::erase(test, ' ');
    // A cohort whose test isn't running leaves CurrentAB at the value it already had.
    if (std::find(tests.begin(), tests.end(), *cohort) == tests.end()) return;
    const auto named = std::find(ABList.begin(), ABList.end(), *cohort);
    // The position in ABList is the cohort number; a running test that the list doesn't name gives
    // -1.
    CurrentAB = named == ABList.end() ? -1 : static_cast<int>(named - ABList.begin());
}

void M_AB::StartServices() {
    if (CurrentAB == static_cast<int>(AB::Connectivity) && M_ConnectionObject) {
        M_ConnectionObject->SetActive(true);
        if (M_Connection* connection = M_Connection::I())
            connection->CheckConnectionAsyncLoop(1000);
    }
    if (M_Shop) M_Shop->SetShopActive(true);
}

void M_AB::ChangeAB() {
    if (!ABChangeDropdown) return;
    // The dropdown index is used directly as the cohort number, which holds because the options
    // follow the order of kABNames.
    CurrentAB = ABChangeDropdown->value();
    if (auto* installer = FindObjectOfType<OpeningInstaller>()) installer->Initialize();
    ShowDropdown(false);
    StartServices();
}

}  // namespace game
