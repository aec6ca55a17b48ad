// Base of every engine object (game objects and components) and the generational registry behind
// `Ref<T>`.
//
// Every live Object has an `ObjectId` (slot index + generation). When the object is destroyed its
// slot's generation moves on, so any id kept elsewhere stops resolving. The registry lives on the
// main thread; objects are created and destroyed only there.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 means none
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    /// The live object behind `id`, or nullptr once it is destroyed.
    static Object* Resolve(ObjectId id) {
        if (id.index == 0 || id.index > slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index - 1];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount() { return slots_.size() - freeList_.size(); }

private:
    struct Slot {
        uint32_t generation = 1;
        Object* object = nullptr;
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<uint32_t> freeList_;
};

class Object {
public:
    Object() : id_(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Unregister(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace engine
