/*
 * Keeps a selected index into a list of options, shows that option in the caption, and builds a
 * popup list on demand. Show creates a full-canvas blocker and then the list with one button per
 * option; choosing an item sets the value and closes, and clicking the blocker just closes. Hide
 * tears both parts down, and the next Show builds them afresh. Changes to the value or options
 * pass through RefreshShownValue to keep the caption in step.
 */
#include "engine/ui/dropdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Above ordinary canvases; the blocker sits just under the list.
constexpr int kListSortingOrder = 30000;

RectTransform* MakeRect(const std::string& name, Transform* parent) {
    return RectTransformOf(GameObject::Create<RectTransform>(name, parent));
}

void Stretch(RectTransform& rect) {
    rect.SetAnchors(Vector2::zero, Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    rect.SetAnchoredPosition(Vector2::zero);
}

// A nested canvas that sorts on its own; added before any graphic so they find it.
void AddSortingCanvas(GameObject& object, int order) {
    auto* canvas = object.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

}  // namespace

int Dropdown::Clamp(int value) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow; 0 stands for the index then.
    return options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // Clamping comes before the comparison, so with three options and value 2 selected,
    // SetValue(9) changes nothing and raises no event.
    const int next = Clamp(value);
    if (next == value_) return;
    // The value and caption are updated before listeners run, so a listener that reads the
    // dropdown sees the new state.
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(next);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The index is clamped again because `options` may have shrunk since it was set. A correction
    // made here doesn't raise onValueChanged.
    value_ = Clamp(value_);
    const OptionData* shown =
        options.empty() ? nullptr : &options[static_cast<std::size_t>(value_)];
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->sprite = shown ? shown->image : std::string();
        // Without a sprite the image is disabled, not left drawing an empty one.
        image->SetEnabled(shown != nullptr && !shown->image.empty());
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    BuildBlocker();
    RectTransform* list = MakeRect("Dropdown List", transform());
    list_ = list->gameObject();
    AddSortingCanvas(*list->gameObject(), kListSortingOrder);
    list->gameObject()->AddComponent<Image>();
    // Anchored along the dropdown's bottom edge with its pivot at the top, the list hangs below
    // it. The width follows the dropdown, and the height is one itemHeight per option.
    list->SetAnchors(Vector2::zero, {1.f, 0.f});
    list->SetPivot({0.5f, 1.f});
    list->SetAnchoredPosition(Vector2::zero);
    list->SetSizeDelta({0.f, itemHeight * static_cast<float>(options.size())});
    items_.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) BuildItem(list, i);
}

void Dropdown::BuildItem(Transform* list, int index) {
    const OptionData& option = options[static_cast<std::size_t>(index)];
    RectTransform* item = MakeRect(fmt::format("Item {}: {}", index, option.text), list);
    // Places the row by its distance from the list's top: with itemHeight 20, index 2 starts 40
    // down. The next two calls stretch it across the list's width while keeping the vertical
    // anchors just set, and the size delta then leaves only the height.
    item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, itemHeight * index, itemHeight);
    item->SetAnchors({0.f, item->anchorMin().y}, {1.f, item->anchorMax().y});
    item->SetSizeDelta({0.f, itemHeight});
    auto* background = item->gameObject()->AddComponent<Image>();
    background->sprite = option.image;
    auto* button = item->gameObject()->AddComponent<Button>();
    // The index is captured by value, so each button keeps its own. The value is set before Hide
    // removes the button whose click is being handled.
    button->onClick.Add([this, index] {
        SetValue(index);
        Hide();
    });
    items_.emplace_back(button);
    RectTransform* label = MakeRect("Item Label", item);
    Stretch(*label);
    auto* text = label->gameObject()->AddComponent<Text>();
    // The label covers the whole row, so it must not take the pointer in place of the button under
    // it.
    text->raycastTarget = false;
    text->alignment = TextAnchor::MiddleLeft;
    text->SetText(option.text);
}

void Dropdown::BuildBlocker() {
    const Canvas* parentCanvas = GetComponentInParent<Canvas>();
    // The blocker goes under the root canvas so that it covers all of it, not just the dropdown.
    // Without a canvas above, it falls back to the dropdown's own transform.
    Transform* root = parentCanvas ? parentCanvas->rootCanvas()->transform() : transform();
    RectTransform* blocker = MakeRect("Blocker", root);
    blocker_ = blocker->gameObject();
    Stretch(*blocker);
    // One below the list's order, so clicks on items reach them while clicks elsewhere land on the
    // blocker.
    AddSortingCanvas(*blocker->gameObject(), kListSortingOrder - 1);
    auto* image = blocker->gameObject()->AddComponent<Image>();
    // The image is invisible; it is there to give the blocker's button something to be hit on.
    image->color = Color::clear;
    blocker->gameObject()->AddComponent<Button>()->onClick.Add([this] { Hide(); });
}

void Dropdown::Hide() {
    // Parts that are already gone are skipped, so calling this while closed does nothing harmful.
    // Each object is deactivated before Destroy is called on it, and its reference is reset either
    // way.
    for (Ref<GameObject>* part : {&list_, &blocker_}) {
        if (GameObject* object = part->Get()) {
            object->SetActive(false);
            Destroy(object);
        }
        part->Reset();
    }
    items_.clear();
}

Button* Dropdown::GetItem(int index) const {
    // The items exist only between Show and Hide, so while the list is closed every index gives
    // null.
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].Get();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The blocker usually lives under the root canvas, outside this object, so it wouldn't go
    // inactive along with the dropdown and would go on catching clicks.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
