#include "meta/shop/m_shop.h"

#include "engine/core/game_object.h"
#include "meta/menu/main_menu_ui_manager.h"

namespace game {

M_Shop* M_Shop::I() {
    return instance_.OrFindByName("M_Shop");
}

void M_Shop::Awake() {
    if (!instance_) instance_ = this;
}

void M_Shop::Open() {
    IsShown = true;
}

void M_Shop::Close() {
    if (!IsShown) return;
    IsShown = false;
    if (MainMenuUIManager* menu = MainMenuUIManager::Instance.Get())
        menu->TurnBackToLastPageBeforeMarket();
}

}  // namespace game
