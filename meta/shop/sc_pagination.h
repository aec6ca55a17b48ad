// SCPagination: the tab of one shop page. Its toggle shows the tab's selected mark while on, and
// brings its page into view: with a still camera by showing the page and its preview holder alone,
// else by scrolling to it. The shop's toggle group keeps one tab on.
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
