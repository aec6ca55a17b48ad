#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents. `visit` returns
// false to stop early.
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* node = object.transform(); node != nullptr; node = node->parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        // A disabled group is passed over before its ignoreParentGroups is read, so it can't end
        // the walk either.
        if (group == nullptr || !group->enabled()) continue;
        // The group is visited before ignoreParentGroups is tested, so its own settings still
        // count.
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}

}  // namespace

CanvasGroup::CanvasGroup() {
    Canvas::NoteStructureChange();
}

CanvasGroup::~CanvasGroup() {
    Canvas::NoteStructureChange();
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.f;
    // Returning true keeps the walk going through every applicable group: two alphas of 0.5 give
    // 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    // The lambda stores the flag and also returns it, so the first false ends the walk and stays
    // the answer.
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

}  // namespace engine
