// CompareFunction: a depth or stencil test, numbered as shaders read it (a material property
// holds the number).
#pragma once

namespace engine {

enum class CompareFunction {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};

}  // namespace engine
