/*
 * Checks how the persistent data folder is chosen from a flag, XDG_DATA_HOME, HOME and a last
 * resort, and what is logged when a variable is passed over. Each case sets the environment
 * through a scoped helper, resolves, and compares the path or the exact log lines. Environment and
 * working directory belong to the whole process, so both are restored.
 */
#include "engine/io/persistent_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears environment variables for one scope and puts the old values back.
class ScopedEnvironment {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name records the old value; a second would otherwise save the
        // test's own value as the one to restore.
        if (!saved_.contains(name)) {
            const char* old = ::getenv(name);
            // Copied into a string because the pointer from getenv may stop being valid once
            // setenv or unsetenv runs. nullopt means the variable was unset, which differs from
            // set but empty.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(PersistentFolderTest, ResolvesFlagThenXdgThenHomeAndCreatesTheFolder) {
    test::TempFolder temp;
    const std::string home = (temp / "home").string();
    const std::string xdg = (temp / "xdg").string();
    const struct {
        const char* name;
        std::optional<std::string> flag;
        const char* xdgDataHome;
        fs::path expected;
    } cases[] = {
        {"flag wins", (temp / "flag").string(), xdg.c_str(), temp / "flag"},
        {"empty flag is no flag", "", xdg.c_str(), temp / "xdg" / "stackfort"},
        {"xdg", std::nullopt, xdg.c_str(), temp / "xdg" / "stackfort"},
        {"relative xdg ignored", std::nullopt, "relative/xdg",
         temp / "home" / ".local/share/stackfort"},
        {"empty xdg ignored", std::nullopt, "", temp / "home" / ".local/share/stackfort"},
        {"no xdg", std::nullopt, nullptr, temp / "home" / ".local/share/stackfort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment environment;
        environment.Set("HOME", home.c_str());
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        // Several cases expect the same folder, so it is removed first; otherwise one left by an
        // earlier case would satisfy the is_directory check.
        fs::remove_all(c.expected);

        EXPECT_EQ(PersistentFolder::Resolve(c.flag), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

// A relative XDG_DATA_HOME is named as the reason it was passed over, not reported as unset.
TEST(PersistentFolderTest, WarnsOfTheVariableThatIsRelative) {
    test::TempFolder temp;
    const fs::path previous = fs::current_path();
    fs::current_path(temp.Path());  // the last resort is a folder here
    const std::string home = (temp / "home").string();
    const struct {
        const char* xdgDataHome;
        const char* home;
        std::vector<std::string> warnings;
    } cases[] = {
        {"relative/xdg",
         home.c_str(),
         {"PersistentFolder: XDG_DATA_HOME is not an absolute path ('relative/xdg'); ignored"}},
        {"relative/xdg",
         nullptr,
         {"PersistentFolder: XDG_DATA_HOME is not an absolute path ('relative/xdg'); ignored",
          "PersistentFolder: neither XDG_DATA_HOME nor HOME is set to an absolute path; using "
          "./stackfort"}},
        {nullptr,
         "relative/home",
         {"PersistentFolder: HOME is not an absolute path ('relative/home'); ignored",
          "PersistentFolder: neither XDG_DATA_HOME nor HOME is set to an absolute path; using "
          "./stackfort"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warnings.front());
        ScopedEnvironment environment;
        environment.Set("HOME", c.home);
        environment.Set("XDG_DATA_HOME", c.xdgDataHome);
        // Starts after the environment is set, so it holds only what Resolve logs. The comparison
        // covers the whole list: an extra, missing or reordered warning fails.
        LogCapture log;
        PersistentFolder::Resolve(std::nullopt);
        EXPECT_EQ(log.Texts(), c.warnings);
    }
    // Leaves the temporary folder before its destructor deletes it, so later tests do not run in a
    // directory that is gone.
    fs::current_path(previous);
}

}  // namespace
}  // namespace engine
