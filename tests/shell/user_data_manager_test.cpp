/*
 * Starts a UserDataManager against a temporary data folder and checks what it loads, saves, logs
 * and leaves on disk. A test first puts the preferences and a save file in place, then creates the
 * component, then compares the in-memory record, the stored bytes and the log. Two preference
 * marks, UserContent and NewUI, decide together with the file whether the saved record is read or
 * a new one replaces it. The later tests cover damaged files, which are moved aside, and changes
 * to money and XP, which reach the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/io/files.h"
#include "engine/io/json_preference_store.h"
#include "engine/io/player_prefs.h"
#include "engine/io/save_file_codec.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Compared byte for byte through NewUserFile(), so member order, spelling and default values all
// count; a changed default must be changed here too.
const std::string kNewUserJson =
    R"({"UserName":"Player","Progress":{"Money":0,"XP":0,"Level":1,"CurrnetHealth":100,)"
    R"("MaxHealth":100},"User_Config":{"Music":true,"Vibration":false}})";

// The exact bytes of a new user's save file.
std::string NewUserFile() {
    // The explicit lengths are needed because the literals contain zero bytes: built from a plain
    // char pointer, this string would end at its first byte and be empty.
    std::string bytes("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    bytes += std::string("\x06\x01\x00\x00\x00\x90\x01", 7);
    bytes += kNewUserJson;
    bytes += '\x0b';
    return bytes;
}

class UserDataManagerTest : public engine::testing::WorldTest {
protected:
    // The "{0}" is a literal part of the file name; nothing is substituted for it.
    std::filesystem::path SavePath() const { return world.dataDir() / "PlayerProgress_{0}.dat"; }
    std::string SavedBytes() const { return Files::ReadAll(SavePath()).value_or("<none>"); }
    // ASSERT_TRUE returns only from this helper: a failed write marks the test as failed, but the
    // test body goes on.
    void WriteSave(const std::string& bytes) { ASSERT_TRUE(Files::WriteAtomic(SavePath(), bytes)); }
    void WriteRecord(const std::string& json) { WriteSave(SaveFileCodec::Encode(json)); }
    // Preferences and save file must be in place before this call, since the tests look at the
    // loaded record right after it.
    UserDataManager* Start() {
        return GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    }
    // Counts whole-line matches, so a test can tell one save from two, which Contains() cannot.
    int SaveCount() const {
        int count = 0;
        for (const auto& line : world.log().Lines())
            if (line.text == "Save user data to local storage") ++count;
        return count;
    }
};

TEST_F(UserDataManagerTest, FirstStartWritesTheGoldenNewUserFileOnce) {
    UserDataManager* manager = Start();
    EXPECT_EQ(SavedBytes(), NewUserFile());
    EXPECT_EQ(SaveCount(), 1);
    EXPECT_TRUE(world.log().Contains("Save User Data => " + kNewUserJson));
    EXPECT_EQ(PlayerPrefs::GetInt("UserContent"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NewUI"), 1);
    EXPECT_EQ(manager->UserData.Progress.Level, 1);
    EXPECT_EQ(UserDataManager::Singleton(), manager);
}

TEST(UserDataStartUpTest, FollowsUserContentNewUiAndTheFile) {
    struct Case {
        int userContent;  // -1: absent
        int newUI;
        bool fileWithLevel5;
        int expectedLevel;
        bool expectSave;
    };
    // The file holds level 5 and a new record level 1, so the level alone shows which was used.
    // With {1, 0, true} the file exists but level 1 comes out, and a save is logged.
    const Case cases[] = {
        {1, 1, true, 5, false},  // second start: read, no write
        {1, 0, true, 1, true},   // NewUI not 1: not read, overwritten by a new record
        {0, 1, true, 1, true},   // stale content: deleted whatever NewUI says
        {-1, 1, true, 1, true},  // absent counts as 0
        {1, 1, false, 1, true},  // NewUI 1 but no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.userContent << "/" << c.newUI << "/" << c.fileWithLevel5);
        // A new world per case gives an empty folder and log; otherwise a save logged by an
        // earlier case would satisfy the check for this one.
        engine::testing::TestWorld local;
        const auto path = local.dataDir() / "PlayerProgress_{0}.dat";
        if (c.userContent >= 0) PlayerPrefs::SetInt("UserContent", c.userContent);
        PlayerPrefs::SetInt("NewUI", c.newUI);
        if (c.fileWithLevel5)
            Files::WriteAtomic(path, SaveFileCodec::Encode(R"({"Progress":{"Level":5}})"));
        auto* manager = GameObject::Create("m")->AddComponent<UserDataManager>();
        EXPECT_EQ(manager->UserData.Progress.Level, c.expectedLevel);
        EXPECT_EQ(local.log().Contains("Save user data to local storage"), c.expectSave);
        EXPECT_EQ(PlayerPrefs::GetInt("UserContent"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("NewUI"), 1);
    }
}

// Preferences that were lost, or marks of another type, must not read as a fresh install that
// deletes the save.
TEST_F(UserDataManagerTest, LostOrOddlyTypedPreferencesKeepTheSavedGame) {
    // The raw text of prefs.json, and whether the saved level 6 and money 40 must survive a start
    // with it.
    const struct {
        std::string prefs;
        bool keeps;
    } cases[] = {
        {"{\"UserContent\": 1, \"NewUI\": 1", true},     // not JSON: set aside, store empty
        {R"({"UserContent": true, "NewUI": 1})", true},  // the key itself dropped
        {R"({"UserContent": 1.0, "NewUI": 1})", true},   // a whole float reads by its value
        {R"({"UserContent": 1e0, "NewUI": 1})", true},
        {R"({"UserContent": 1, "NewUI": 1.0})", true},
        {R"({"UserContent": 1, "NewUI": 1e0})", true},
        {R"({"UserContent": "1", "NewUI": 1})", true},  // anything else: the store is not trusted
        {R"({"UserContent": "0", "NewUI": 1})", true},
        {R"({"UserContent": 1, "NewUI": "1"})", true},
        {R"({"UserContent": 0.5, "NewUI": 0})", true},
        {R"({"UserContent": 0.0, "NewUI": 1})", false},  // a stored 0: a fresh install
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefs);
        const auto prefsFile = world.dataDir() / "prefs.json";
        ASSERT_TRUE(Files::WriteAtomic(prefsFile, c.prefs));
        WriteRecord(R"({"UserName":"Player","Progress":{"Level":6,"Money":40}})");
        const std::string saved = SavedBytes();
        // Built after the file is written, because the marks under test have to come from that
        // text.
        JsonPreferenceStore store(prefsFile);
        PlayerPrefs::SetStore(&store);

        UserDataManager* manager = Start();

        EXPECT_EQ(manager->UserData.Progress.Level, c.keeps ? 6 : 1);
        EXPECT_EQ(manager->UserData.Progress.Money, c.keeps ? 40 : 0);
        if (c.keeps) {
            EXPECT_EQ(SavedBytes(), saved) << "neither deleted nor overwritten";
        }
        // Whatever was in the preferences, a start leaves both marks as integer 1, so the next
        // start reads the save.
        EXPECT_EQ(PlayerPrefs::GetInt("UserContent"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("NewUI"), 1);
        // PlayerPrefs was given a pointer to the loop's local store, so the world's store goes
        // back before that one is destroyed.
        PlayerPrefs::SetStore(&world.prefs());
        manager->gameObject()->SetActive(false);
        // Does nothing when no such file exists; otherwise it keeps one case's leftovers out of
        // the next.
        std::filesystem::remove(world.dataDir() / "prefs.json.bad");
    }
}

TEST_F(UserDataManagerTest, ReadingIsLenientAboutOrderCaseAndUnknownMembers) {
    PlayerPrefs::SetInt("UserContent", 1);
    PlayerPrefs::SetInt("NewUI", 1);
    WriteRecord(
        R"({"extra":[1,2],"user_config":{"vibration":true},"PROGRESS":{"level":3,"Money":-7}})");
    UserDataManager* manager = Start();
    EXPECT_EQ(manager->UserData.Progress.Level, 3);
    EXPECT_EQ(manager->UserData.Progress.Money, -7);
    // Zero here, not the new user's 100: defaults fill in a missing Progress as a whole, not
    // single members missing from one that is present. Music below is false for the same reason.
    EXPECT_EQ(manager->UserData.Progress.MaxHealth, 0);  // absent inside a present record
    EXPECT_TRUE(manager->UserData.User_Config.Vibration);
    EXPECT_FALSE(manager->UserData.User_Config.Music);
    manager->Save();  // the unknown member is dropped
    EXPECT_EQ(SaveFileCodec::Decode(SavedBytes()).value().find("extra"), std::string::npos);
}

// The counterpart of the previous test: with Progress and User_Config absent altogether, both take
// the new user's values, such as MaxHealth 100 and Music on.
TEST_F(UserDataManagerTest, MissingPartsTakeTheNewUserValues) {
    PlayerPrefs::SetInt("UserContent", 1);
    PlayerPrefs::SetInt("NewUI", 1);
    WriteRecord(R"({"UserName":"Player"})");
    UserDataManager* manager = Start();
    EXPECT_EQ(manager->UserData.Progress.Level, 1);
    EXPECT_EQ(manager->UserData.Progress.MaxHealth, 100);
    EXPECT_TRUE(manager->UserData.User_Config.Music);
}

TEST(UserDataStartUpTest, UnreadableFilesAreKeptBesideAndAFreshRecordStarts) {
    // The two Money values fail differently. 99999999999 fits 64 bits but exceeds the int32
    // maximum of 2147483647. 18446744073709550382 is 2^64 - 1234, so a careless conversion to
    // signed would turn it into a plausible -1234 and accept it.
    const std::string bad[] = {
        "garbage",
        NewUserFile().substr(0, 40),                                     // truncated stream
        SaveFileCodec::Encode("{not json"),                              // stream fine, text broken
        SaveFileCodec::Encode(R"({"Progress":{"Level":"x"}})"),          // wrong member type
        SaveFileCodec::Encode(R"({"Progress":{"Money":99999999999}})"),  // out of range
        SaveFileCodec::Encode(R"({"Progress":{"Money":18446744073709550382}})"),  // above INT64
        SaveFileCodec::Encode("[1,2,3]"),
    };
    for (const std::string& bytes : bad) {
        engine::testing::TestWorld local;
        const auto path = local.dataDir() / "PlayerProgress_{0}.dat";
        PlayerPrefs::SetInt("UserContent", 1);
        PlayerPrefs::SetInt("NewUI", 1);
        Files::WriteAtomic(path, bytes);
        auto* manager = GameObject::Create("m")->AddComponent<UserDataManager>();
        EXPECT_EQ(manager->UserData.Progress.Level, 1);
        EXPECT_TRUE(local.log().ContainsError("PlayerProgress_{0}.dat"));
        auto aside = path;
        // Path += appends text without a separator, giving "PlayerProgress_{0}.dat.bad" in the
        // same folder.
        aside += ".bad";
        EXPECT_EQ(Files::ReadAll(aside).value_or(""), bytes);
        EXPECT_EQ(Files::ReadAll(path).value_or(""), NewUserFile());
    }
}

// A second bad file must not replace the first one set aside, which may be the intact record.
TEST_F(UserDataManagerTest, EverySetAsideSaveFileIsKept) {
    const std::string bad[] = {"first bad", "second bad"};
    for (const std::string& bytes : bad) {
        PlayerPrefs::SetInt("UserContent", 1);
        PlayerPrefs::SetInt("NewUI", 1);
        // Replaces the new user's file that the previous round's start wrote, so the second start
        // meets a bad file again.
        WriteSave(bytes);
        Start()->gameObject()->SetActive(false);
    }
    auto aside = SavePath();
    aside += ".bad";
    EXPECT_EQ(Files::ReadAll(aside).value_or(""), "first bad");
    // The first name is taken, so the second file gets ".bad.2" and the log must name that path.
    aside += ".2";
    EXPECT_EQ(Files::ReadAll(aside).value_or(""), "second bad");
    EXPECT_TRUE(world.log().ContainsError("it is kept as " + aside.string()));
}

// Opening a FIFO for reading normally blocks until a writer appears, so a plain read would hang
// the start. In the other round the name alone fills kMaxStoredFileBytes, and the JSON around it
// pushes the file over the limit.
TEST_F(UserDataManagerTest, AFifoOrAnOversizedSaveFileIsSetAsideWithoutHanging) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "oversized");
        PlayerPrefs::SetInt("UserContent", 1);
        PlayerPrefs::SetInt("NewUI", 1);
        if (fifo)
            ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
        else
            WriteRecord(R"({"UserName":")" + std::string(Files::kMaxStoredFileBytes, 'x') + "\"}");
        UserDataManager* manager = Start();
        EXPECT_EQ(manager->UserData.Progress.Level, 1);
        EXPECT_EQ(SavedBytes(), NewUserFile());
        auto aside = SavePath();
        aside += ".bad";
        EXPECT_TRUE(std::filesystem::exists(aside));
        // Frees the plain ".bad" name; the next round would otherwise be set aside under a
        // numbered one and the check above would prove nothing.
        std::filesystem::remove(aside);
        manager->gameObject()->SetActive(false);
    }
}

// "null" decodes and parses, so no error is logged, yet it holds no user and a new record
// overwrites it.
TEST_F(UserDataManagerTest, TheLiteralNullIsNoRecordButNotABadFile) {
    PlayerPrefs::SetInt("UserContent", 1);
    PlayerPrefs::SetInt("NewUI", 1);
    WriteRecord("null");
    Start();
    EXPECT_FALSE(world.log().ContainsError("PlayerProgress"));
    EXPECT_EQ(SavedBytes(), NewUserFile());
}

TEST_F(UserDataManagerTest, MoneyChangesSaveAndClampInsteadOfWrapping) {
    UserDataManager* manager = Start();
    manager->AddMoney(-50);
    EXPECT_EQ(manager->UserData.Progress.Money, -50);  // no lower bound
    EXPECT_FALSE(manager->Pay(10));
    // From -50 the first call gives 2147483597; the second would reach 4294967244 and is held at
    // 2147483647.
    manager->AddMoney(std::numeric_limits<int>::max());
    manager->AddMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(manager->UserData.Progress.Money, std::numeric_limits<int32_t>::max());
    // Paying exactly the whole balance is allowed and leaves 0, while Pay(10) at -50 was refused.
    EXPECT_TRUE(manager->Pay(std::numeric_limits<int>::max()));
    EXPECT_EQ(manager->UserData.Progress.Money, 0);
    manager->AddXP(std::numeric_limits<int>::min());
    manager->AddXP(-1);
    EXPECT_EQ(manager->UserData.Progress.XP, std::numeric_limits<int32_t>::min());
    // No explicit Save() came before this: AddXP itself wrote the clamped value to the file.
    EXPECT_NE(SaveFileCodec::Decode(SavedBytes()).value().find("\"XP\":-2147483648"),
              std::string::npos);
}

TEST_F(UserDataManagerTest, SaveSaysWhetherTheFileWasWritten) {
    UserDataManager* manager = Start();
    EXPECT_TRUE(manager->Save());
    std::filesystem::remove(SavePath());
    // Creates the save path itself as a non-empty folder, which a file cannot replace, so the
    // write has to fail.
    std::filesystem::create_directories(SavePath() / "blocker");  // a folder where the file goes
    EXPECT_FALSE(manager->Save());
    // remove_all is needed because remove would throw on a folder that still has something in it.
    std::filesystem::remove_all(SavePath());
    EXPECT_TRUE(manager->Save());
    EXPECT_EQ(SavedBytes(), NewUserFile());
}

}  // namespace
}  // namespace game
