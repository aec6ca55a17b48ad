#include "fuzz/asset_folder.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fuzz {

const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() /
                    ("stackfort-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made / "levels");
        ::setenv("STACKFORT_ASSETS_DIR", made.c_str(), 1);
        // Bad input is logged on every run; printing it would slow the fuzzer down tenfold.
        engine::Debug::SetConsoleEnabled(false);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(AssetFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

void StartEngine() {
    // Never destroyed: the registered assets may be looked at until the very end.
    static engine::VirtualClock* clock = new engine::VirtualClock;
    static engine::Engine* running = new engine::Engine(*clock);
    (void)running;
}

std::filesystem::path WriteAsset(std::string_view name, const uint8_t* data, std::size_t size) {
    const auto path = AssetFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzz
