// PageScroller: pages side by side in a horizontal scroll view, snapping to a whole page.
//
// Put it on the ScrollRect's object. The active children of the content are the pages: each is
// sized to the viewport and placed one viewport width after the other (LayOutPages, also run when
// enabled). On release the view snaps to the nearest page, or to the next one in the direction of
// a flick faster than `flickSpeed`. Snapping eases over `snapDuration` seconds of unscaled time.
// `onPageChanged` fires once when the page the scroller is heading for changes; the ScrollRect's
// `onValueChanged` reports the snap's moves too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;
class ScrollRect;

class PageScroller : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    /// Seconds.
    float snapDuration = 0.25f;
    /// Canvas units per second.
    float flickSpeed = 800.f;
    Event<int> onPageChanged;

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    /// Clamped to the pages; `animated` false jumps there now.
    void GoToPage(int page, bool animated = true);
    void LayOutPages();

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    ScrollRect* scroll() const;
    float PageWidth() const;
    /// The content x position that shows `page`.
    float PagePosition(int page) const { return -PageWidth() * static_cast<float>(page); }
    void SetContentX(float x);

    int currentPage_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0.f;
    float snapElapsed_ = 0.f;
};

}  // namespace engine
