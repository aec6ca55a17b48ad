// NotSupportedError: a request the system refuses because it does not support it (a language the
// localisation settings do not list).
#pragma once

#include <stdexcept>

namespace game {

class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
