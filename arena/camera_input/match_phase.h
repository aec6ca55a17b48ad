// MatchPhase: the match as the camera and the stick see it (the match lives above them): kicked
// off and not over, or over. `Live()` answers what the match's own lookup answers, each time it is
// asked; the match installs that lookup when it is made.
#pragma once

namespace game {

class MatchPhase {
public:
    virtual ~MatchPhase() = default;
    /// Kicked off and not over.
    virtual bool Running() const = 0;
    virtual bool Over() const = 0;

    /// The live match, or nullptr.
    static MatchPhase* Live() { return live != nullptr ? live() : nullptr; }
    static inline MatchPhase* (*live)() = nullptr;
};

}  // namespace game
