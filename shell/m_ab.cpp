#include "shell/m_ab.h"

#include <algorithm>

#include "ads/m_connection.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "meta/shop/m_shop.h"
#include "shell/kestrane.h"
#include "shell/opening_installer.h"

namespace game {
namespace {

bool AlwaysOn(AB aB) {
    switch (aB) {
        case AB::MetaRanking:
        case AB::FSOnUpgrade:
        case AB::Tournament:
        case AB::StartRvs:
        case AB::ZoningAndRewards:
            return true;
        default:
            return false;
    }
}

bool OnUnderZoningTutStackFall(AB aB) {
    return aB == AB::StackFalling || aB == AB::Tutorial;
}

constexpr int kDebugBlankOptions = 5;

}  // namespace

M_AB* M_AB::Singleton() {
    if (M_AB* live = II.Get()) return live;
    if (GameObject* object = GameObject::Find("M_AB")) II = object->GetComponent<M_AB>();
    return II.Get();
}

bool M_AB::CurrentABCheck(AB aB) const {
    if (AlwaysOn(aB)) return true;
    if (OnUnderZoningTutStackFall(aB))
        return CurrentAB == static_cast<int>(AB::ZoningTutStackFall) ||
               CurrentAB == static_cast<int>(aB);
    return static_cast<int>(aB) == CurrentAB;
}

bool M_AB::IsWinAB(AB aB) const {
    return AlwaysOn(aB) ||
           (OnUnderZoningTutStackFall(aB) && CurrentAB == static_cast<int>(AB::ZoningTutStackFall));
}

void M_AB::ShowDropdown(bool visible) {
    if (!ABChangeDropdown) return;
    if (Transform* parent = ABChangeDropdown->transform()->parent())
        parent->gameObject()->SetActive(visible);
}

void M_AB::Awake() {
    II = this;
    if (!IsDebug) {
        ShowDropdown(false);
        return;
    }
    if (M_Shop) M_Shop->gameObject()->SetActive(false);
    if (ResetButton)
        ResetButton->onClick.Add([button = ResetButton] {
            if (button) button->SetInteractable(false);
        });
    if (ABChangeDropdown) {
        std::vector<std::string> options(kABNames.begin(), kABNames.end());
        options.insert(options.end(), kDebugBlankOptions, "-");
        ABChangeDropdown->ClearOptions();
        ABChangeDropdown->AddOptions(options);
    }
    ShowDropdown(true);
}

void M_AB::Start() {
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
    for (std::string& test : tests) std::erase(test, ' ');
    if (std::find(tests.begin(), tests.end(), *cohort) == tests.end()) return;
    const auto named = std::find(ABList.begin(), ABList.end(), *cohort);
    CurrentAB = named == ABList.end() ? -1 : static_cast<int>(named - ABList.begin());
}

void M_AB::StartServices() {
    if (CurrentAB == static_cast<int>(AB::Connectivity) && M_ConnectionObject) {
        M_ConnectionObject->SetActive(true);
        if (M_Connection* connection = M_Connection::I())
            connection->CheckConnectionAsyncLoop(1000);
    }
    if (M_Shop) M_Shop->gameObject()->SetActive(true);
}

void M_AB::ChangeAB() {
    if (!ABChangeDropdown) return;
    CurrentAB = ABChangeDropdown->value();
    if (auto* installer = FindObjectOfType<OpeningInstaller>()) installer->Initialize();
    ShowDropdown(false);
    StartServices();
}

}  // namespace game
