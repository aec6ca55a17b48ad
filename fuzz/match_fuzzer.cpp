// The match settings.
#include <cstdlib>

#include "fuzz/asset_folder.h"
#include "scenes/game_hud.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::WriteAsset("match.json", data, size);
    // The clock counts down from it: it must be a usable length.
    if (!(scenes::MatchSeconds() > 0.f)) std::abort();
    return 0;
}
