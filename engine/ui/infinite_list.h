// InfiniteList: a scroll view over `itemCount` data items that keeps only enough item objects to
// fill the viewport, made from `itemPrefab` and recycled as the content scrolls.
//
// Put it on the ScrollRect's object; it scrolls vertically (top to bottom) unless the ScrollRect
// scrolls only horizontally (then left to right). Every item is `itemSize` canvas units long on
// that axis, `spacing` apart, and spans the content across. When an item object comes to show
// data item i, `onItemBind(item, i)` is raised (once per change, not every frame); the item is
// valid only during that call. Items with nothing to show are deactivated.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

class InfiniteList : public Behaviour {
public:
    Prefab itemPrefab;
    /// Canvas units along the scroll axis. [Limit: > 0]
    float itemSize = 100.f;
    float spacing = 0.f;
    Event<GameObject*, int> onItemBind;

    int itemCount() const { return itemCount_; }
    /// Resizes the content, makes the item objects needed and binds every visible item again.
    void SetItemCount(int count);
    /// Binds the visible items again (the data behind them changed).
    void RefreshItems();
    /// Scrolls so data item `index` is at the start of the viewport.
    void ScrollTo(int index);
    /// The first data item shown.
    int firstVisibleIndex() const { return first_; }
    /// How many item objects exist (the pool).
    int poolSize() const { return static_cast<int>(pool_.size()); }

    void LateUpdate() override;

private:
    struct Slot {
        Ref<GameObject> item;
        int index = -1;
    };
    bool Vertical() const;
    float Stride() const { return itemSize + spacing; }
    int FirstVisible() const;
    void LayOutContent();
    void GrowPool();
    void Bind(bool force);
    void Place(RectTransform& item, int index) const;

    int itemCount_ = 0;
    int first_ = 0;
    std::vector<Slot> pool_;
};

}  // namespace engine
