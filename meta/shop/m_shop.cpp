#include "meta/shop/m_shop.h"

#include "engine/core/game_object.h"
#include "shell/user_data_manager.h"

namespace game {

M_Shop* M_Shop::I() {
    return instance_.OrFindByName("M_Shop");
}

void M_Shop::Awake() {
    if (!instance_) instance_ = this;
}

void M_Shop::AddMoney(int amount) {
    if (UserDataManager* data = UserDataManager::Singleton()) data->AddMoney(amount);
}

}  // namespace game
