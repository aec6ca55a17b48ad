/*
 * Passes a click on the Button of its own object to the shop's Close. The click disables the
 * button, and the next OnEnable makes it clickable again.
 */
#include "meta/shop/button_shop_close.h"

#include "meta/shop/m_shop.h"

namespace game {

void ButtonShopClose::Awake() {
    currentButton = GetComponent<Button>();
}

void ButtonShopClose::OnEnable() {
    if (!currentButton) return;
    currentButton->SetInteractable(true);
    currentButton->onClick.Add(this, &ButtonShopClose::Click);
}

void ButtonShopClose::OnDisable() {
    if (currentButton) currentButton->onClick.Remove(this, &ButtonShopClose::Click);
}

void ButtonShopClose::Click() {
    if (currentButton) currentButton->SetInteractable(false);
    if (M_Shop* shop = M_Shop::I()) shop->Close();
}

}  // namespace game
