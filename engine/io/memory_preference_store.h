// Preferences kept in memory only; Flush just clears the dirty flag. For tests and headless runs.
#pragma once

#include "engine/io/table_preference_store.h"

namespace engine {

class MemoryPreferenceStore final : public TablePreferenceStore {
public:
    void Flush() override;
};

}  // namespace engine
