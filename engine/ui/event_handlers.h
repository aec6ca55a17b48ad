// The pointer handler interfaces. The event system looks for them with GetComponent on the object
// under the pointer and then its parents, and calls every enabled component of the first object
// that has one (so a ScrollRect and a PageScroller on one object both hear the drag).
//
// Sequence for one press: Enter (when the pointer comes over an object), Down, then, once the
// pointer moved past the drag threshold, InitializePotentialDrag (at the press) / BeginDrag / Drag
// per moving frame, then Up, Click (when down and up hit the same object and no drag took the
// press), EndDrag, and Exit when the pointer leaves (touch: on release). Just before BeginDrag an
// IDragPasser on the target may hand the drag up (the new target then gets
// InitializePotentialDrag too).
#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Called on the drag target at the press; may clear `useDragThreshold`.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

/// Asked on the drag target when a drag begins: true hands the drag to the next drag handler
/// above it, when there is one (a list that scrolls one way inside pages that swipe the other).
class IDragPasser {
public:
    virtual ~IDragPasser() = default;
    virtual bool PassesDrag(const PointerEventData& eventData) const = 0;
};

}  // namespace engine
