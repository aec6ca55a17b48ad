// CSVWriter: a test logger for level runs. From its start it appends a header for test `TestNo` to
// "<data folder>/<first four letters of the level's name>.csv", then every 10 s of game time a row
// "<seconds>,<bricks on the ground>,<bricks waiting in the pool>".
#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Level;

class CSVWriter : public MonoBehaviour {
public:
    static constexpr int kStepSeconds = 10;

    int TestNo = 0;
    Ref<game::Level> Level;
    std::string fileName;
    int Time = 0;

    void Start() override;

private:
    Routine Record();
    /// Appends `lines` to `fileName`; false (logged) when the file cannot be written.
    bool Append(const std::string& lines) const;
    std::string Row() const;
};

}  // namespace game
