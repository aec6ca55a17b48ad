/*
 * Shows a long list through a small set of item objects whose slots are reused as the content
 * moves. The scroll offset is turned into a first index, and Bind assigns the indexes from there
 * on to the slots, places the items and raises the event. SetItemCount has to size the content and
 * grow the pool before binding, because the first index is computed from both. After that,
 * LateUpdate polls the offset and does nothing more while the first index stays the same.
 */
#include "engine/ui/infinite_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

bool InfiniteList::Vertical() const {
    const auto* scroll = GetComponent<ScrollRect>();
    return scroll == nullptr || scroll->vertical || !scroll->horizontal;
}

void InfiniteList::SetItemCount(int count) {
    itemCount_ = std::max(count, 0);
    LayOutContent();
    GrowPool();
    Bind(true);
}

void InfiniteList::RefreshItems() {
    Bind(true);
}

// Moves the content rather than the items: up (positive y) for a vertical list, left (negative x)
// for a horizontal one. Binding here means the new items are in place on return, without waiting
// for LateUpdate.
void InfiniteList::ScrollTo(int index) {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    const float distance = Stride() * static_cast<float>(std::clamp(index, 0, itemCount_));
    Vector2 position = content->anchoredPosition();
    if (Vertical())
        position.y = distance;
    else
        position.x = -distance;
    content->SetAnchoredPosition(position);
    scroll->StopMovement();
    Bind(false);
}

void InfiniteList::LateUpdate() {
    Bind(false);
}

// The content starts at the viewport's top (or left) edge and is as long as all the items.
void InfiniteList::LayOutContent() {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    // The last item has no gap after it: 10 items of 100 with spacing 10 give 1100 - 10 = 1090.
    // With no items the result would be -10, hence the floor at 0.
    const float length = std::max(Stride() * static_cast<float>(itemCount_) - spacing, 0.f);
    if (Vertical()) {
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0.f, length});
    } else {
        content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        content->SetPivot({0.f, 0.5f});
        content->SetSizeDelta({length, 0.f});
    }
}

void InfiniteList::GrowPool() {
    auto* scroll = GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (content == nullptr || view == nullptr || !itemPrefab || itemSize <= 0.f) return;
    const float viewLength = view->rect().size()[Vertical() ? 1 : 0];
    // The extra item covers a viewport that cuts an item at both ends: length 500 with stride 110
    // gives 5 + 1 = 6. The pool only grows; a smaller count leaves surplus slots for Bind to
    // deactivate.
    const int needed = std::min(static_cast<int>(std::ceil(viewLength / Stride())) + 1, itemCount_);
    while (static_cast<int>(pool_.size()) < needed)
        pool_.push_back({Ref<GameObject>(Instantiate(itemPrefab, content)), -1});
}

int InfiniteList::FirstVisible() const {
    const auto* scroll = GetComponent<ScrollRect>();
    const RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (content == nullptr || view == nullptr || Stride() <= 0.f) return 0;
    const Rect bounds = content->RectIn(*view);
    const Rect viewBounds = view->rect();
    const float scrolled =
        Vertical() ? bounds.yMax() - viewBounds.yMax() : viewBounds.xMin() - bounds.xMin();
    // Stopping the first index here keeps the whole pool on real items at the end of the list, and
    // the lower bound of 0 covers pulling the content past its start.
    const int last = std::max(itemCount_ - static_cast<int>(pool_.size()), 0);
    return std::clamp(static_cast<int>(std::floor(scrolled / Stride())), 0, last);
}

// Slot k always shows an index congruent to k modulo the pool size, so scrolling by one item
// rebinds only the one slot that wrapped around.
void InfiniteList::Bind(bool force) {
    const int first = FirstVisible();
    if (!force && first == first_) return;
    first_ = first;
    const int size = static_cast<int>(pool_.size());
    for (int k = 0; k < size; ++k) {
        Slot& slot = pool_[static_cast<std::size_t>(k)];
        GameObject* item = slot.item.Get();
        if (item == nullptr) continue;
        // The double modulo keeps the remainder non-negative when k is less than first. With 4
        // slots and first = 5, slots 0 to 3 show 8, 5, 6, 7; at first = 6 only slot 1 changes,
        // from 5 to 9.
        const int index = first + ((k - first) % size + size) % size;
        const bool shown = index < itemCount_;
        item->SetActive(shown);
        if (!shown || (!force && slot.index == index)) continue;
        slot.index = index;
        if (RectTransform* rect = RectTransformOf(item)) Place(*rect, index);
        onItemBind.Invoke(item, index);
    }
}

void InfiniteList::Place(RectTransform& item, int index) const {
    const float start = Stride() * static_cast<float>(index);
    if (Vertical()) {
        item.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        item.SetPivot({0.5f, 1.f});
        item.SetSizeDelta({0.f, itemSize});
        item.SetAnchoredPosition({0.f, -start});
    } else {
        item.SetAnchors({0.f, 0.f}, {0.f, 1.f});
        item.SetPivot({0.f, 0.5f});
        item.SetSizeDelta({itemSize, 0.f});
        item.SetAnchoredPosition({start, 0.f});
    }
}

}  // namespace engine
