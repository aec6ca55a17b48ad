// SCPagination: the tab of one shop page. Its toggle shows the page, the page's preview holder and
// the tab's selected mark while on; the shop's toggle group keeps one tab on.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "meta/shop/sc_page.h"

namespace game {

class SCPagination : public MonoBehaviour {
public:
    Ref<SCPage> Page;
    Ref<GameObject> CurrentSCCameraPagination;
    Ref<Toggle> CurrentToggle;
    Ref<GameObject> SelectionCont;

    void OnEnable() override;
    void OnDisable() override;
    void ValueChanged(bool on);
};

}  // namespace game
