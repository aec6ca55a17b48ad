/*
 * Picks the data folder from the flag, then the environment, then the working directory, and holds
 * the chosen path in one function-local static. Resolve only computes and creates the folder;
 * Path() stays empty until the result is passed to SetPath.
 */
#include "engine/io/persistent_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An absolute folder from the environment, or nothing; a relative one is ignored, with a warning.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty both fall through silently; only a relative value is warned about.
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) {
        Debug::LogWarning(fmt::format(
            "PersistentFolder: {} is not an absolute path ('{}'); ignored", name, value));
        return std::nullopt;
    }
    return path;
}

fs::path DefaultFolder() {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "stackfort";
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local/share/stackfort";
    Debug::LogWarning(
        "PersistentFolder: neither XDG_DATA_HOME nor HOME is set to an absolute path; using "
        "./stackfort");
    return fs::path("stackfort");
}

fs::path& Current() {
    // Path() hands out a reference to this object, so a later SetPath changes what earlier callers
    // see.
    static fs::path path;
    return path;
}

}  // namespace

fs::path PersistentFolder::Resolve(std::optional<std::string> dataDirFlag) {
    // An empty flag counts as absent; a relative one is accepted, unlike environment values.
    fs::path folder =
        dataDirFlag && !dataDirFlag->empty() ? fs::path(*dataDirFlag) : DefaultFolder();
    // With an error_code, filesystem failures are reported here instead of thrown; an already
    // existing folder is no error.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Debug::LogError(fmt::format("PersistentFolder: could not create '{}': {}", folder.string(),
                                    error.message()));
    return folder;
}

const fs::path& PersistentFolder::Path() {
    return Current();
}

void PersistentFolder::SetPath(fs::path path) {
    Current() = std::move(path);
}

}  // namespace engine
