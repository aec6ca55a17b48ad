/*
 * Treats each flush as a successful save, with no I/O.
 */
#include "engine/io/memory_preference_store.h"

namespace engine {

void MemoryPreferenceStore::Flush() {
    MarkClean();
}

}  // namespace engine
