// Where the game keeps data between runs (preferences, saves).
//
// The app resolves the folder once at start-up and sets it; everything else reads Path().
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class PersistentFolder {
public:
    /// `--data-dir` when given, else `$XDG_DATA_HOME/stackfort`, else
    /// `$HOME/.local/share/stackfort`. The folder is created if missing (a failure is logged and
    /// the path still returned). Relative or empty environment values are ignored, as XDG asks.
    static std::filesystem::path Resolve(std::optional<std::string> dataDirFlag);

    /// The folder set at start-up; empty until SetPath is called.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path path);
};

}  // namespace engine
