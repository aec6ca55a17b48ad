// Sees component.h only: the lookups must compile and link from here.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "tests/engine/core/lookup_probe.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class ComponentLookupTest : public testing::WorldTest {};

TEST_F(ComponentLookupTest, LookupsWorkWhereOnlyTheComponentHeaderIsSeen) {
    Component* root = probe::BuildMarkedTree();
    Component* leaf = probe::LeafOf(root);

    EXPECT_EQ(root->GetComponent<probe::Marker>(), root);
    // GetComponent looks at the object itself, and Marker does not implement IMarked. The match
    // two levels down is found by the child lookup on the next line.
    EXPECT_EQ(root->GetComponent<probe::IMarked>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<probe::IMarked>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<probe::Marker>(), root);
    std::vector<probe::Marker*> markers;
    leaf->GetComponents(markers);
    EXPECT_TRUE(markers.empty());
    std::vector<Behaviour*> behaviours;
    root->GetComponentsInChildren(behaviours);
    // The root's own Marker counts along with the MarkedLeaf below it; middle adds nothing.
    EXPECT_EQ(behaviours.size(), 2u);
}

}  // namespace
}  // namespace engine
