// The table of invented player names.
#include "fuzz/asset_folder.h"
#include "tournament/fake_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (game::FakeNames::Load(fuzz::WriteAsset("fake_names.json", data, size)))
        (void)game::FakeNames::GetRandomName();
    return 0;
}
