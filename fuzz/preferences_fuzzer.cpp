// The preference file as the game reads it at start-up, then written and read again.
#include <cstdlib>

#include "engine/io/files.h"
#include "engine/io/json_preference_store.h"
#include "fuzz/asset_folder.h"

namespace {

/// Rewrites the table `file` holds, with one key written afresh; returns the bytes written.
std::string Rewrite(const std::filesystem::path& file) {
    engine::JsonPreferenceStore store(file);
    store.DeleteKey("fuzz.written");
    store.SetInt("fuzz.written", 7);
    store.FlushNow();
    if (store.IsDirty()) std::abort();
    return engine::Files::ReadAll(file).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteAsset("prefs.json", data, size);
    // Whatever was kept is written so that it reads back as it was: a second round trip writes
    // the same bytes, and the file is never set aside.
    const std::string first = Rewrite(file);
    if (Rewrite(file) != first) std::abort();
    if (engine::JsonPreferenceStore(file).LostOnLoad()) std::abort();
    return 0;
}
