/*
 * Passes a click on its own Button to the shop's Open and disables that button. Open marks the
 * shop shown within the click, so the polling in Update leaves the button off until Close.
 */
#include "meta/shop/button_shop_open.h"

#include "meta/shop/m_shop.h"

namespace game {

void ButtonShopOpen::Awake() {
    currentButton = GetComponent<Button>();
}

void ButtonShopOpen::OnEnable() {
    if (!currentButton) return;
    currentButton->SetInteractable(true);
    currentButton->onClick.Add(this, &ButtonShopOpen::Click);
}

void ButtonShopOpen::OnDisable() {
    if (currentButton) currentButton->onClick.Remove(this, &ButtonShopOpen::Click);
}

void ButtonShopOpen::Update() {
    if (!currentButton || currentButton->interactable()) return;
    M_Shop* shop = M_Shop::I();
    // IsShown turns false as Close begins, before the slide out has finished.
    if (shop == nullptr || !shop->IsShown()) currentButton->SetInteractable(true);
}

void ButtonShopOpen::Click() {
    if (currentButton) currentButton->SetInteractable(false);
    if (M_Shop* shop = M_Shop::I()) shop->Open();
}

}  // namespace game
