/*
 * Tests the static preference calls with a store installed and with none. The installed store is
 * process-wide state that outlives a test body, so the fixture clears it and each test starts
 * without one.
 */
#include "engine/io/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/memory_preference_store.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The stores are locals of the test bodies, so a pointer left installed would dangle in the
    // next test.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledStore) {
    MemoryPreferenceStore store;
    PlayerPrefs::SetStore(&store);
    EXPECT_EQ(PlayerPrefs::Store(), &store);

    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));

    EXPECT_TRUE(PlayerPrefs::IsDirty());
    PlayerPrefs::Save();
    EXPECT_FALSE(store.IsDirty());

    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(store.HasKey("level"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
}

TEST_F(PlayerPrefsTest, WithoutAStoreCallsAreNoOpsThatLogOneError) {
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    // The earlier SetInt was dropped, so the caller's default 9 comes back and not the 1.
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("b", "def"), "def");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();

    // Seven calls were made without a store, yet one line is logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsError("no preference store"));

    MemoryPreferenceStore store;
    PlayerPrefs::SetStore(&store);
    // Installing and then removing a store arms the report again.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::GetInt("a");
    EXPECT_EQ(log.Lines().size(), 2u) << "losing the store again is reported again";
}

}  // namespace
}  // namespace engine
