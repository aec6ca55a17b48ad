/*
 * Checks two generic helpers: fetching a component or adding it when absent, and picking a random
 * element from a list.
 */
#include "shell/extensions.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_source.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using ExtensionsTest = engine::testing::WorldTest;

TEST_F(ExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* object = GameObject::Create("object");
    AudioSource* added = Extensions::GetOrAddComponent<AudioSource>(*object);
    ASSERT_NE(added, nullptr);
    // The second call must return the same instance; counting the components afterwards rules out
    // a hidden duplicate.
    EXPECT_EQ(Extensions::GetOrAddComponent<AudioSource>(*object), added);
    std::vector<AudioSource*> all;
    object->GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST(ExtensionsRandomTest, RandomElementReachesEveryElementAndRefusesAnEmptyList) {
    // A fixed seed makes the 200 draws repeatable, so the test cannot fail by chance from one run
    // to the next.
    Extensions::Rand.seed(7);
    const std::vector<int> list{3, 5, 8, 13};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Extensions::RandomElement(list));
    EXPECT_EQ(seen, (std::set<int>{3, 5, 8, 13}));
    EXPECT_THROW(Extensions::RandomElement(std::vector<int>{}), std::invalid_argument);
}

}  // namespace
}  // namespace game
