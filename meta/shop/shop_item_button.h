// ShopItemButton: one item of a shop page. For now: its id, status, icon and selected mark, and
// the ownership properties kept in the preference store ("IsOpen_", "IsSold_" and "RVCount_"
// followed by the page's key, "_" and the id).
#pragma once

#include <string>

#include "common/button_status.h"
#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/image.h"
#include "meta/shop/sc_page.h"

namespace game {

class ShopItemButton : public MonoBehaviour {
public:
    int Id = 0;
    ButtonStatus CurrentButtonStatus = ButtonStatus::Locked;
    Ref<Image> IconImage;
    Ref<GameObject> SelectedItemContainer;
    Ref<SCPage> CurrentSCPage;

    bool IsOpen() const { return PlayerPrefs::GetInt(Key("IsOpen_")) == 1; }
    void SetIsOpen(bool value) { PlayerPrefs::SetInt(Key("IsOpen_"), value ? 1 : 0); }
    bool IsSold() const { return PlayerPrefs::GetInt(Key("IsSold_")) == 1; }
    void SetIsSold(bool value) { PlayerPrefs::SetInt(Key("IsSold_"), value ? 1 : 0); }
    int WatchedRVCount() const { return PlayerPrefs::GetInt(Key("RVCount_")); }
    void SetWatchedRVCount(int value) { PlayerPrefs::SetInt(Key("RVCount_"), value); }

    /// Recomputes the status from the stored properties: an owned item that is not equipped
    /// shows as opened.
    void RefreshUI() {
        if (CurrentButtonStatus != ButtonStatus::Selected && (IsOpen() || IsSold()))
            CurrentButtonStatus = ButtonStatus::Opened;
    }

private:
    std::string Key(const char* prefix) const {
        const std::string page = CurrentSCPage ? CurrentSCPage->PlayerPrefsName : std::string();
        return prefix + page + "_" + std::to_string(Id);
    }
};

}  // namespace game
