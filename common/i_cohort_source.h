// ICohortSource: whoever decides the player's A/B cohort (the cohort manager on "M_AB"), as the
// subsystems read it.
#pragma once

namespace game {

class ICohortSource {
public:
    virtual ~ICohortSource() = default;
    /// The cohort's flag number (`AB`), or -1 when the cohort names no flag.
    virtual int CurrentCohort() const = 0;
};

}  // namespace game
