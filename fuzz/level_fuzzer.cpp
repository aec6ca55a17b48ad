// A level file and the environment table, read as the game registers them at start-up.
#include "fuzz/asset_folder.h"
#include "scenes/level_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    fuzz::WriteAsset("levels/NLVL1.json", data, size);
    fuzz::WriteAsset("environments.json", data, size);
    scenes::LevelBuilder::RegisterAll(fuzz::AssetFolder());
    return 0;
}
