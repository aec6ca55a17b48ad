// Clip events: a method name fired when a state's clip passes a normalised time, with an optional
// int, float or string argument, and what a receiver gets when it fires.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct AnimationEvent {
    float time = 0.f;  // normalised clip time, in [0, 1]
    std::string functionName;
    std::variant<std::monostate, int, float, std::string> parameter;
};

/// Valid during the handler call only (the views point into the controller).
struct AnimationEventArgs {
    std::string_view functionName;
    std::string_view stateName;
    int intParameter = 0;
    float floatParameter = 0.f;
    std::string_view stringParameter;
};

}  // namespace engine
