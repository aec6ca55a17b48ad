// The saved user record and its JSON text.
//
// The text is compact with the members in a fixed order:
//   {"UserName":"Player","Progress":{"Money":0,"XP":0,"Level":1,"CurrnetHealth":100,
//    "MaxHealth":100},"User_Config":{"Music":true,"Vibration":false}}
// Reading takes the members in any order, matches names without regard to case and ignores
// unknown members. Absent numbers read 0 and absent flags false; an absent `Progress` or
// `User_Config` takes the new user's values. A member of the wrong type makes the text invalid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/prelude.h"

namespace game {

struct UserProgress {
    int32_t Money = 0;
    int32_t XP = 0;
    int32_t Level = 1;
    int32_t CurrnetHealth = 100;
    int32_t MaxHealth = 100;
};

struct UserConfig {
    bool Music = true;
    bool Vibration = false;
};

struct User {
    std::string UserName = "Player";
    UserProgress Progress;
    UserConfig User_Config;

    /// The record of a user starting for the first time.
    static User NewUser() { return User{}; }
};

std::string ToJson(const User& user);

struct UserParseResult {
    enum class Kind { Record, Null, Invalid };
    Kind kind = Kind::Invalid;
    User user;
};
/// Parses the JSON text of a record; the literal `null` is a valid text with no record.
UserParseResult ParseUser(std::string_view json);

}  // namespace game
