/*
 * Hides a card while its text is empty; the check runs on the text's object, since a hidden card
 * would get no LateUpdate.
 */
#include "scenes/name_card.h"

namespace scenes {

NameCard* NameCard::Fit(engine::Text& name, engine::GameObject& card) {
    auto* watcher = name.gameObject()->AddComponent<NameCard>();
    watcher->name = &name;
    watcher->card = &card;
    card.SetActive(false);
    return watcher;
}

void NameCard::LateUpdate() {
    if (!name || !card) return;
    const bool named = !name->text().empty();
    if (card->activeSelf() != named) card->SetActive(named);
}

}  // namespace scenes
