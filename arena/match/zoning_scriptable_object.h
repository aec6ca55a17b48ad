// ZoningScriptableObject: the zone table ("ScriptableObjects/ZoningScriptableObject"), one row per
// zone counted from 0: the zone's picture and its ground material.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/render/material.h"

namespace game {

struct ZoningScriptableObject {
    struct Zone {
        std::string sprite;
        std::shared_ptr<engine::Material> Material;
    };
    std::vector<Zone> ZoneTempletes;
};

}  // namespace game
