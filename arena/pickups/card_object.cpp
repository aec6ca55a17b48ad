/*
 * Records where the card stood when it woke and links its button to the question panel, which is
 * looked up among the parents at click time.
 */
#include "arena/pickups/card_object.h"

#include "arena/pickups/question_canvas_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

void CardObject::Awake() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        const Vector2 at = rect->anchoredPosition();
        initialPos = {at.x, at.y, 0.f};
    }
    if (!button) return;
    // Earlier handlers are dropped first, so one click selects the card once.
    button->OnClickEvent.Clear();
    button->OnClickEvent.Add([self = Ref<CardObject>(this)] {
        if (!self) return;
        if (auto* panel = self->GetComponentInParent<QuestionCanvasController>())
            panel->SelectButton(self.Get());
    });
}

}  // namespace game
