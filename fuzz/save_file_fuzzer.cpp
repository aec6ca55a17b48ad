// The save file as the game reads it at start-up: file, stream layout, then the user record.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/save_file_codec.h"
#include "fuzz/asset_folder.h"
#include "shell/prefs_manager.h"
#include "shell/user.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    game::PrefsManager prefs;
    prefs.UserDataPath = fuzz::WriteAsset(game::PrefsManager::FileName, data, size);
    const std::optional<game::User> user = prefs.LoadUserData();

    // Only the exact layout decodes, so whatever decodes is what Encode wrote.
    const auto text = engine::SaveFileCodec::Decode(bytes);
    if (text && engine::SaveFileCodec::Encode(*text) != bytes) std::abort();
    // A record that was read is saved and read back unchanged.
    if (user) {
        if (!prefs.SaveUserData(*user)) std::abort();
        const std::optional<game::User> again = prefs.LoadUserData();
        if (!again || game::ToJson(*again) != game::ToJson(*user)) std::abort();
    }
    return 0;
}
