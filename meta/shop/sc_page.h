// SCPage: one category page of the shop. For now: its item buttons and the equipped item's id,
// kept in the preference store under the page's key (-1 for none).
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/io/player_prefs.h"

namespace game {

class ShopItemButton;

class SCPage : public MonoBehaviour {
public:
    std::string PlayerPrefsName;
    std::vector<Ref<ShopItemButton>> ShopItemButtons;

    int SelectedItemIndex() const { return PlayerPrefs::GetInt(PlayerPrefsName, -1); }
    void SetSelectedItemIndex(int id) { PlayerPrefs::SetInt(PlayerPrefsName, id); }
};

}  // namespace game
