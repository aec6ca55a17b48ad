// UTF-8 checks for text that comes from outside or must be written out as JSON.
#pragma once

#include <string_view>

namespace engine {

class Utf8 {
public:
    /// True for well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
};

}  // namespace engine
