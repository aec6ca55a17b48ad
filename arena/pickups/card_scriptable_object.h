// CardScriptableObject: the question-card table ("ScriptableObjects/CardScriptableObject"): each
// card's picture and the power-up it grants. `Parse` reads the JSON form of the assets folder
// ({"cards": [{"sprite": "Heart", "type": "Health"}, ...]}); a card naming no known power-up is
// logged and left out, a "sprite" that is not a string logged and left blank. Logs name the table
// by `source` (its file).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/collectabletype.h"
#include "common/prelude.h"
#include "engine/io/json.h"

namespace game {

struct CardScriptableObject {
    static constexpr const char* kPath = "ScriptableObjects/CardScriptableObject";

    struct CardTemplete {
        std::string sprite;
        Collectabletype collectabletype = Collectabletype::Health;
    };
    std::vector<CardTemplete> CardTempletes;

    static CardScriptableObject Parse(const Json& json, std::string_view source = "Card table");
};

}  // namespace game
