// What every harness shares: a folder of its own for the files a reader opens (named after the
// process, so harnesses run side by side), and a quiet log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

/// The harness's folder, made on first use; STACKFORT_ASSETS_DIR points at it and the log is
/// silenced, so readers that look up the assets folder find the files written here.
const std::filesystem::path& AssetFolder();
/// A headless engine for readers that register what they read with it; it lives until exit.
void StartEngine();
/// Replaces AssetFolder() / `name` with the fuzzer's bytes and returns its path.
std::filesystem::path WriteAsset(std::string_view name, const uint8_t* data, std::size_t size);

}  // namespace fuzz
