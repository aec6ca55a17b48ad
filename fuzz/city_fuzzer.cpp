// The menu city's prices and pieces.
#include "fuzz/asset_folder.h"
#include "scenes/menu_city.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::WriteAsset("city.json", data, size);
    (void)scenes::ReadCity();
    return 0;
}
