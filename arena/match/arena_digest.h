// ArenaDigest: one log line that sums up the arena, written at each end of a match and when the
// program ends, so two runs can be compared: the same seed gives the same line, another seed a
// different digest.
//
//   Arena digest => result=Win time=84.250 digest=3f1c0a9be2d47710
//
// The digest is a 64-bit FNV-1a hash over the fighters (position, health, alive), every castle of
// the level (position, poured value, owner) and the bricks (those on the ground with their
// positions, then the number of hidden ones), in the level's list order. Positions count in
// millimetres and values in thousandths, so a digest does not hang on the last bits of a float.
// `time` is the game time since the scene loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/prelude.h"

namespace game {

class Level;

class ArenaDigest {
public:
    /// The hash of `level`'s state; a fixed value for no level.
    static std::uint64_t Of(const Level* level);
    static std::string Line(std::string_view result, const Level* level);
    /// Logs the line for the scene's level.
    static void Log(std::string_view result);
    /// Logs the line at the end of the program: the match's result when it has ended, "Running"
    /// while it runs, "NoMatch" outside the `Game` scene.
    static void LogRunEnd();
};

}  // namespace game
