/*
 * Exercises the typed key-value table through the in-memory store: reads by type, unusual keys,
 * the dirty flag, deletion and refused values. Several tests call Flush midway to clear the dirty
 * flag, so that the next check speaks for the step after it alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/memory_preference_store.h"

namespace engine {
namespace {

// The typed table both stores share; the JSON store adds only persistence (its own tests).
class PreferenceStoreTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
};

TEST_F(PreferenceStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    store.SetInt("int", 7);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "text");

    EXPECT_EQ(store.GetInt("int"), 7);
    // A mismatched read does not convert: the stored 7 read as a float gives the default -1, not
    // 7.0.
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "def"), "def");

    EXPECT_EQ(store.GetFloat("float"), 2.5f);
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "def"), "def");

    EXPECT_EQ(store.GetString("string"), "text");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);

    EXPECT_EQ(store.GetInt("missing", 4), 4);
    // With no default passed, a missing string reads as empty.
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    store.SetString("k", "text");
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_EQ(store.GetString("k", "gone"), "gone");
}

TEST_F(PreferenceStoreTest, KeysAreArbitraryUtf8) {
    // The explicit length 3 keeps the NUL inside the fifth key. If keys were cut at a NUL, it
    // would collide with the last key, "a", and read back 5 where 4 was stored.
    const std::string keys[] = {"", " ", "ключ", "\xF0\x9F\x8F\xB0", std::string("a\0b", 3), "a"};
    // The keys are all written before the first is read, so that one key overwriting another shows
    // up.
    for (std::size_t i = 0; i < std::size(keys); ++i) store.SetInt(keys[i], static_cast<int>(i));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_TRUE(store.HasKey(keys[i]));
        EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i));
    }
}

TEST_F(PreferenceStoreTest, DirtyOnlyWhenSomethingChanged) {
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("missing");
    store.DeleteAll();
    EXPECT_FALSE(store.IsDirty()) << "deleting nothing changes nothing";

    store.SetString("k", "v");
    EXPECT_TRUE(store.IsDirty());
    store.Flush();
    EXPECT_FALSE(store.IsDirty());

    store.SetString("k", "v");
    EXPECT_FALSE(store.IsDirty()) << "the same value again changes nothing";
    store.SetInt("k", 0);
    EXPECT_TRUE(store.IsDirty()) << "same key, other type";
    store.Flush();

    store.DeleteKey("k");
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(store.HasKey("k"));
}

TEST_F(PreferenceStoreTest, DeleteAllRemovesEveryKey) {
    store.SetInt("a", 1);
    store.SetString("b", "2");
    // Without this Flush the flag would still be set by the two writes above, and the check after
    // DeleteAll would prove nothing.
    store.Flush();
    store.DeleteAll();
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PreferenceStoreTest, RefusesValuesThatCannotBePersisted) {
    store.SetFloat("f", 1.0f);
    store.SetString("s", "ok");
    store.Flush();
    // Capturing starts after the valid writes, so the messages checked below come from the refused
    // ones.
    LogCapture log;

    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("f", std::numeric_limits<float>::infinity());
    // C0 80 is an overlong form of NUL and FF occurs nowhere in UTF-8, so this tries one bad value
    // and one bad key.
    store.SetString("s", "\xC0\x80");
    store.SetInt("\xFF", 1);

    // A refused write keeps the previous value and leaves the store unmodified, so there is
    // nothing new to flush.
    EXPECT_EQ(store.GetFloat("f"), 1.0f);
    EXPECT_EQ(store.GetString("s"), "ok");
    EXPECT_FALSE(store.HasKey("\xFF"));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(log.ContainsError("'f'"));
    EXPECT_TRUE(log.ContainsError("'s'"));
    EXPECT_TRUE(log.ContainsError("key is not valid UTF-8"));
}

}  // namespace
}  // namespace engine
