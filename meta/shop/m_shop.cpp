#include "meta/shop/m_shop.h"

#include "engine/core/game_object.h"

namespace game {

M_Shop* M_Shop::I() {
    if (M_Shop* live = instance_.Get()) return live;
    if (GameObject* object = GameObject::Find("M_Shop")) instance_ = object->GetComponent<M_Shop>();
    return instance_.Get();
}

void M_Shop::Awake() {
    if (!instance_) instance_ = this;
}

}  // namespace game
