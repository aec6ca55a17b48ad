// The shop's item table.
#include "fuzz/asset_folder.h"
#include "meta/shop/shop_category_data.h"

// Exercises the load alone; the result is dropped, whatever the bytes hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    (void)game::ShopTable::Load(fuzz::WriteAsset("shop_items.json", data, size));
    return 0;
}
