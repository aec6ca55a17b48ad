// Types seen only by the lookup test and its tree builder, so no other file instantiates the lookup
// templates for them: the test links only if the templates are defined where they are declared.
#pragma once

#include "engine/core/component.h"

namespace engine::probe {

class Marker : public Behaviour {};
struct IMarked {
    virtual ~IMarked() = default;
};
class MarkedLeaf : public Behaviour, public IMarked {};

/// root (Marker) -> middle -> leaf (MarkedLeaf); returns the Marker on the root.
Component* BuildMarkedTree();
/// The leaf's MarkedLeaf.
Component* LeafOf(Component* root);

}  // namespace engine::probe
