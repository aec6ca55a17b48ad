/*
 * Hands out registry slots, taking the most recently freed one before growing the table. Indices
 * start at 1.
 */
#include "engine/core/object.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        slots_.emplace_back();
        index = static_cast<uint32_t>(slots_.size());
    }
    Slot& slot = slots_[index - 1];
    slot.object = object;
    return {index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    // A stale or repeated id stops here, so no slot enters the free list twice.
    if (Resolve(id) == nullptr) return;
    Slot& slot = slots_[id.index - 1];
    slot.object = nullptr;
    // If {3, 1} is freed, the slot's next object gets {3, 2}.
    ++slot.generation;
    freeList_.push_back(id.index);
}

}  // namespace engine
