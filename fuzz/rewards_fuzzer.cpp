// The level-end reward table, applied as the unlock page and the card screen apply it.
#include "fuzz/asset_folder.h"
#include "meta/rewards/unlock_system.h"
#include "scenes/level_end_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::WriteAsset("rewards.json", data, size);
    const scenes::AssetTable table = scenes::ReadAssetTable("rewards.json");
    game::UnlockSystem page;
    scenes::ApplyRewardTable(page, table);
    (void)scenes::GemSprites(table);
    return 0;
}
