// LayoutElement: what a child tells the layout group that places it. Negative values mean "not
// set": the group then uses the child's current size (when it does not control the size) or 0.
#pragma once

#include "engine/core/component.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    /// Share of the leftover space, relative to the siblings' flexible values.
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
};

}  // namespace engine
