/*
 * Lays the active children of a scroll view's content out as pages and moves the content's x to
 * show one of them. Every change of currentPage_ goes through GoToPage, which either jumps or
 * records a start x for LateUpdate to ease from. A drag cancels the ease when it begins and picks
 * the next target when it ends.
 */
#include "engine/ui/page_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

ScrollRect* PageScroller::scroll() const {
    return GetComponent<ScrollRect>();
}

float PageScroller::PageWidth() const {
    const ScrollRect* view = scroll();
    return view && view->viewRect() ? view->viewRect()->rect().width : 0.f;
}

int PageScroller::pageCount() const {
    const ScrollRect* view = scroll();
    const RectTransform* content = view ? view->content.Get() : nullptr;
    if (content == nullptr) return 0;
    int count = 0;
    for (const Transform* child : content->children())
        count += child->gameObject()->activeInHierarchy() ? 1 : 0;
    return count;
}

void PageScroller::LayOutPages() {
    ScrollRect* view = scroll();
    RectTransform* content = view ? view->content.Get() : nullptr;
    if (content == nullptr || view->viewRect() == nullptr) return;
    const Vector2 size = view->viewRect()->rect().size();
    int page = 0;
    for (Transform* child : content->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect == nullptr || !child->gameObject()->activeInHierarchy()) continue;
        rect->SetAnchors({0.f, 0.f}, {0.f, 1.f});
        rect->SetPivot({0.f, 0.5f});
        rect->SetSizeDelta({size.x, 0.f});
        // Pages 400 wide sit at 0, 400 and 800, and page ends as 3, making the content 1200 wide.
        // Skipped children leave no gap.
        rect->SetAnchoredPosition({size.x * static_cast<float>(page++), 0.f});
    }
    content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    content->SetPivot({0.f, 0.5f});
    content->SetSizeDelta({size.x * static_cast<float>(page), 0.f});
    // Moves the content to the current page at the new width, and picks the last page if the old
    // index no longer exists.
    GoToPage(currentPage_, false);
}

void PageScroller::GoToPage(int page, bool animated) {
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs low
    // <= high.
    const int target = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    const bool changed = target != currentPage_;
    currentPage_ = target;
    ScrollRect* view = scroll();
    if (view != nullptr && view->content) {
        view->StopMovement();
        snapFrom_ = view->content->anchoredPosition().x;
        snapElapsed_ = 0.f;
        // A duration of 0 must jump, because LateUpdate divides by it.
        snapping_ = animated && snapDuration > 0.f;
        if (!snapping_) SetContentX(PagePosition(target));
    }
    // Invoked last, so a listener that calls GoToPage again finds the state complete and its own
    // target stands.
    if (changed) onPageChanged.Invoke(target);
}

void PageScroller::OnBeginDrag(const PointerEventData&) {
    snapping_ = false;
}

void PageScroller::OnEndDrag(const PointerEventData&) {
    const ScrollRect* view = scroll();
    const float width = PageWidth();
    if (view == nullptr || !view->content || width <= 0.f) return;
    const float x = view->content->anchoredPosition().x;
    // At width 400, an x of -950 gives 2.375 and so page 2.
    int page = Mathf::RoundToInt(-x / width);
    if (std::abs(view->velocity.x) > flickSpeed) {
        // Content moving left uncovers the following page. The step counts from currentPage_, not
        // from the nearest page, so one flick moves by at most one page.
        const int direction = view->velocity.x < 0.f ? 1 : -1;
        page = currentPage_ + direction;
    }
    GoToPage(page, true);
}

void PageScroller::OnEnable() {
    // The scroller eases the content itself; coasting in the view would move it as well.
    if (ScrollRect* view = scroll()) view->inertia = false;
    LayOutPages();
}

void PageScroller::LateUpdate() {
    if (!snapping_) return;
    snapElapsed_ += Time::unscaledDeltaTime();
    const float t = Mathf::Clamp01(snapElapsed_ / snapDuration);
    const float eased = 1.f - (1.f - t) * (1.f - t);  // out-quad
    // The target is worked out anew each frame, so a view resized during the snap still ends on
    // the page. Halfway through the time, eased is 0.75.
    SetContentX(Mathf::LerpUnclamped(snapFrom_, PagePosition(currentPage_), eased));
    snapping_ = t < 1.f;
}

void PageScroller::SetContentX(float x) {
    ScrollRect* view = scroll();
    RectTransform* content = view ? view->content.Get() : nullptr;
    if (content == nullptr || content->anchoredPosition().x == x) return;
    content->SetAnchoredPosition({x, content->anchoredPosition().y});
    // The view's listeners hear a snap as they hear a drag.
    view->onValueChanged.Invoke(view->normalizedPosition());
}

}  // namespace engine
