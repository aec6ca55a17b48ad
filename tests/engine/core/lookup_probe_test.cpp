// Builds the tree the component-only lookup test walks, and checks the same lookups through
// GameObject, which hands them to its Transform.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/engine/core/lookup_probe.h"
#include "tests/support/test_world.h"

namespace engine::probe {

Component* BuildMarkedTree() {
    GameObject* root = GameObject::Create("root");
    auto* marker = root->AddComponent<Marker>();
    // Carries neither Marker nor MarkedLeaf, so lookups in both directions have to pass a level
    // without a match.
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject::Create("leaf", middle->transform())->AddComponent<MarkedLeaf>();
    return marker;
}

Component* LeafOf(Component* root) {
    // back() gives the MarkedLeaf because it was the last component added to the leaf. The object
    // keeps ownership, and the caller gets a plain pointer.
    return root->transform()->Find("middle/leaf")->gameObject()->components().back().get();
}

namespace {

class GameObjectLookupTest : public testing::WorldTest {};

TEST_F(GameObjectLookupTest, GameObjectLookupsSkipInactiveChildrenUnlessAsked) {
    GameObject* root = BuildMarkedTree()->gameObject();
    GameObject* leaf = LeafOf(root->GetComponent<Marker>())->gameObject();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
    leaf->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<IMarked>(), nullptr);
    // The flag brings inactive objects back into the search, so the same leaf is found again.
    EXPECT_NE(root->GetComponentInChildren<IMarked>(true), nullptr);
    std::vector<Behaviour*> found;
    root->GetComponentsInChildren(found, true);
    // Marker and MarkedLeaf; without the flag the inactive leaf would drop out and leave one.
    EXPECT_EQ(found.size(), 2u);
}

}  // namespace
}  // namespace engine::probe
