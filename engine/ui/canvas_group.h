// CanvasGroup: alpha, interactability and raycast blocking for a whole subtree.
//
// Groups combine down the hierarchy (alphas multiply; any group that is not interactable or does
// not block raycasts switches that off below it) until a group with `ignoreParentGroups`, which
// stops the walk. Disabled groups count for nothing.
#pragma once

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    /// [0, 1], multiplied into every graphic below.
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    CanvasGroup();
    ~CanvasGroup() override;

    /// The product of the alphas of the groups over `object`.
    static float GroupAlpha(const GameObject& object);
    static bool GroupsAllowInteraction(const GameObject& object);
};

}  // namespace engine
