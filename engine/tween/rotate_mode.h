// How a rotation tween turns towards its end angles (degrees).
#pragma once

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation; never more than 180 degrees
    FastBeyond360,  // interpolates the Euler angles, so (0, 720, 0) turns twice
    WorldAxisAdd,   // adds the angles about the world axes to the start rotation
    LocalAxisAdd,   // adds the angles about the object's own axes
};

}  // namespace engine
