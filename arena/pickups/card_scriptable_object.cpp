/*
 * Turns the JSON card list into table rows, matching type names against those of
 * `Collectable::Name`. A faulty card costs at most its own row, while a missing list gives an
 * empty table.
 */
#include "arena/pickups/card_scriptable_object.h"

#include "arena/pickups/collectable.h"
#include "engine/core/log.h"

namespace game {
namespace {

// The match is exact, so "health" does not find "Health". `type` is written just on success.
bool ReadType(const std::string& name, Collectabletype& type) {
    for (int i = 0; i < static_cast<int>(Collectabletype::NumberOfTypes); ++i)
        if (Collectable::Name(static_cast<Collectabletype>(i)) == name) {
            type = static_cast<Collectabletype>(i);
            return true;
        }
    return false;
}

}  // namespace

CardScriptableObject CardScriptableObject::Parse(const Json& json, std::string_view source) {
    CardScriptableObject table;
    const Json* cards = json.is_object() && json.contains("cards") ? &json.at("cards") : nullptr;
    if (cards == nullptr || !cards->is_array()) {
        Debug::LogError(fmt::format("{}: no \"cards\" list", source));
        return table;
    }
    for (std::size_t i = 0; i < cards->size(); ++i) {
        const Json& card = (*cards)[i];
        CardTemplete templete;
        // The checks run from left to right, so the lookup by key happens on an object that has
        // the key.
        const bool named = card.is_object() && card.contains("type") && card.at("type").is_string();
        if (!named || !ReadType(card.at("type").get<std::string>(), templete.collectabletype)) {
            // The logged number is the place in the JSON list, counted from 0. Once a card is left
            // out, later rows move up: with card 1 skipped, card 2 becomes row 1.
            Debug::LogError(fmt::format("{}: card {} names no power-up; left out", source, i));
            continue;
        }
        if (card.contains("sprite")) {
            if (card.at("sprite").is_string())
                templete.sprite = card.at("sprite").get<std::string>();
            else
                Debug::LogError(fmt::format(
                    "{}: the \"sprite\" of card {} is not a string; the card shows no picture",
                    source, i));
        }
        table.CardTempletes.push_back(std::move(templete));
    }
    return table;
}

}  // namespace game
