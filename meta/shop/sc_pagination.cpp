/*
 * Listens to the tab's toggle only while the tab is enabled and passes its state on to the linked
 * objects, skipping those that are not set.
 */
#include "meta/shop/sc_pagination.h"

namespace game {

void SCPagination::OnEnable() {
    if (CurrentToggle) CurrentToggle->onValueChanged.Add(this, &SCPagination::ValueChanged);
}

void SCPagination::OnDisable() {
    if (CurrentToggle) CurrentToggle->onValueChanged.Remove(this, &SCPagination::ValueChanged);
}

void SCPagination::ValueChanged(bool on) {
    if (SelectionCont) SelectionCont->SetActive(on);
    if (Page) Page->gameObject()->SetActive(on);
    if (CurrentSCCameraPagination) CurrentSCCameraPagination->SetActive(on);
}

}  // namespace game
