/*
 * Builds a yes/no popup from its prefab, shows the requested buttons and gives the answer to one
 * callback. Instance creates the object, Awake finds its parts by path, Show stores the callback
 * and every button ends in Answer. The callback is static, so it is shared by all popups and must
 * be cleared when one goes away.
 */
#include "ads/popup_view.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"

namespace game {
namespace {

template <typename T>
T* Under(Transform& root, const char* path) {
    Transform* found = root.Find(path);
    // A missing child or component gives null, and the users of these references test them before
    // use.
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

}  // namespace

PopupView* PopupView::Instance() {
    if (PopupView* live = instance.Get()) return live;
    const Prefab* prefab = Resources::Load<Prefab>("PopupView");
    if (prefab == nullptr) return nullptr;
    GameObject* popup = engine::Instantiate(*prefab);
    if (popup == nullptr) return nullptr;
    s_popup = dynamic_cast<RectTransform*>(popup->transform());
    popup->name = "WorningView";
    // Adding the component runs Awake, which fills the instance slot returned below.
    popup->AddComponent<PopupView>();
    popup->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return instance.Get();
}

void PopupView::Awake() {
    instance = this;
    Transform& root = *transform();
    const auto bind = [&](Ref<Button>& button, const char* path, void (PopupView::*answer)()) {
        button = Under<Button>(root, path);
        if (button) button->onClick.Add(this, answer);
    };
    bind(closeButton, "closeButton", &PopupView::OnCancel);
    bind(yesBtn, "Panel/yesButton", &PopupView::OnOK);
    bind(noBtn, "Panel/noButton", &PopupView::OnCancel);
    bind(yesBtn1, "Panel/yesButton1", &PopupView::OnOK1);
    bind(noBtn1, "Panel/noButton1", &PopupView::OnCancel2);
    titleText = Under<Text>(root, "Title");
    descriptionText = Under<Text>(root, "DesText");
}

void PopupView::OnDestroy() {
    // The static callback outlives this object; left in place, it would still be there for the
    // next popup.
    s_callback = nullptr;
    if (descriptionText) descriptionText->SetText("");
}

void* PopupView::Show(std::function<void(bool)> callback, const std::string& descriptionStr,
                      bool withYesBtn, bool withCloseButton) {
    // A second Show replaces the callback of the first, which then gets no answer.
    s_callback = std::move(callback);
    if (descriptionText) descriptionText->SetText(descriptionStr);
    if (noBtn) noBtn->gameObject()->SetActive(withCloseButton);
    if (yesBtn) yesBtn->gameObject()->SetActive(withYesBtn);
    // The second pair of buttons starts hidden on every Show.
    if (yesBtn1) yesBtn1->gameObject()->SetActive(false);
    if (noBtn1) noBtn1->gameObject()->SetActive(false);
    return nullptr;
}

void PopupView::OnClose() {
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

void PopupView::Answer(bool yes) {
    std::function<void(bool)> callback = std::move(s_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. A second
    // press then finds no callback and calls nothing.
    s_callback = nullptr;
    OnClose();
    if (callback) callback(yes);
}

}  // namespace game
