#include "meta/shop/sc_pagination.h"

#include "meta/shop/m_shop.h"

namespace game {

void SCPagination::OnEnable() {
    if (CurrentToggle) CurrentToggle->onValueChanged.Add(this, &SCPagination::ValueChanged);
}

void SCPagination::OnDisable() {
    if (CurrentToggle) CurrentToggle->onValueChanged.Remove(this, &SCPagination::ValueChanged);
}

void SCPagination::ValueChanged(bool on) {
    if (SelectionCont) SelectionCont->SetActive(on);
    M_Shop* shop = M_Shop::I();
    if (shop != nullptr && !shop->IsStaticCamera) {
        // Side by side, every page and preview stays shown; the tab scrolls to its own.
        if (on && Page) shop->ShowPage(*Page);
        return;
    }
    if (Page) Page->gameObject()->SetActive(on);
    if (CurrentSCCameraPagination) CurrentSCCameraPagination->SetActive(on);
}

}  // namespace game
