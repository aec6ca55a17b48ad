// What an Animator reports about a playing state. `name` points into the controller and stays
// valid while the animator keeps that controller.
#pragma once

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;
    /// Loops played plus the fraction of the current one: 2.25 is a quarter into the third loop.
    /// A clip that does not loop keeps counting past 1 while it holds its last frame.
    float normalizedTime = 0.f;
    float length = 0.f;  // seconds of the clip
    float speed = 1.f;
    bool loop = false;

    bool IsName(std::string_view other) const { return !name.empty() && name == other; }
};

}  // namespace engine
