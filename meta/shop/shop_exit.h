// ShopExit: where closing a shown shop takes the menu (the menu lives above the shop): back to the
// tab the player came from. The menu implements it and stands in `current` once it has started.
#pragma once

#include "engine/core/ref.h"

namespace game {

class ShopExit {
public:
    virtual ~ShopExit() = default;
    virtual void TurnBackToLastPageBeforeMarket() = 0;

    static inline engine::Ref<ShopExit> current;
};

}  // namespace game
