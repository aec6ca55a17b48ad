// The engine's JSON value type: nlohmann-json under one short name.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

}  // namespace engine
