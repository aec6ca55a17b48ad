// IShop: the cosmetics shop as the scene flow and the start-up see it (the shop lives above them).
#pragma once

namespace game {

class IShop {
public:
    virtual ~IShop() = default;
    /// Shows or hides the shop's object.
    virtual void SetShopActive(bool active) = 0;
    /// Closes the skin-unlock page, when the shop has one.
    virtual void CloseUnlockPage() = 0;
};

}  // namespace game
