/*
 * Builds the card table from JSON, tolerating bad entries. `Parse` checks the shape of the root,
 * then turns each card's type name into a power-up through `ReadType`; a bad root yields an empty
 * table.
 */
#include "arena/pickups/card_scriptable_object.h"

#include "arena/pickups/collectable.h"
#include "engine/core/log.h"

namespace game {
namespace {

// Compares against `Collectable::Name` for each kind, so spelling and case must match exactly; on
// failure `type` is left untouched.
bool ReadType(const std::string& name, Collectabletype& type) {
    for (int i = 0; i < static_cast<int>(Collectabletype::NumberOfTypes); ++i)
        if (Collectable::Name(static_cast<Collectabletype>(i)) == name) {
            type = static_cast<Collectabletype>(i);
            return true;
        }
    return false;
}

}  // namespace

CardScriptableObject CardScriptableObject::Parse(const Json& json) {
    CardScriptableObject table;
    const Json* cards = json.is_object() && json.contains("cards") ? &json.at("cards") : nullptr;
    if (cards == nullptr || !cards->is_array()) {
        Debug::LogError("The card table has no \"cards\" list");
        return table;
    }
    for (const Json& card : *cards) {
        CardTemplete templete;
        // The checks run left to right, so the lookup is reached only on an object that has the
        // key.
        const bool named = card.is_object() && card.contains("type") && card.at("type").is_string();
        if (!named || !ReadType(card.at("type").get<std::string>(), templete.collectabletype)) {
            Debug::LogError("A card of the card table names no power-up: " + card.dump());
            continue;
        }
        // A missing or non-text sprite does not reject the card; its picture name just stays
        // empty.
        if (card.contains("sprite") && card.at("sprite").is_string())
            templete.sprite = card.at("sprite").get<std::string>();
        table.CardTempletes.push_back(std::move(templete));
    }
    return table;
}

}  // namespace game
