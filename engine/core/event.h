// `Event<Args...>`: a multicast delegate.
//
// Handlers run in the order they were added. `Invoke` works on a snapshot, so handlers may add or
// remove handlers (the change applies from the next invoke) and a handler added twice runs twice.
// `Remove` takes away one matching handler: the last one added under that key. Add, Remove and
// Clear are thread-safe; Invoke takes no allocation (the handler list is copy-on-write).
// Each handler runs inside the exception guard. A member handler whose object is an engine object
// (a component, a game object) is dropped once that object is destroyed: it never runs on a dead
// subscriber. Invoke runs on the main thread, where objects die.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

/// Identity of a handler, for Remove: an owner pointer and, for member functions, the member.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> member{};
    uint64_t serial = 0;  // handlers added without a key get a unique serial

    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;

    template <typename M>
    static HandlerKey Of(const void* owner, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a handler key");
        HandlerKey key;
        key.owner = owner;
        std::memcpy(key.member.data(), &member, sizeof(M));
        return key;
    }
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler without identity; keep the returned key to remove it.
    HandlerKey Add(Handler handler) {
        HandlerKey key;
        std::lock_guard lock(mutex_);
        key.serial = ++serial_;
        AddLocked(key, std::move(handler));
        return key;
    }
    /// Adds a handler owned by `owner`; `Remove(key)` or `RemoveAll(owner)` takes it away.
    void Add(HandlerKey key, Handler handler) {
        std::lock_guard lock(mutex_);
        AddLocked(key, std::move(handler));
    }
    /// Adds `(object->*method)(args...)`; removed again by `Remove(object, method)`.
    template <typename T, typename M>
    void Add(T* object, M method) {
        std::lock_guard lock(mutex_);
        AddLocked(
            HandlerKey::Of(object, method),
            [object, method](Args... args) { (object->*method)(args...); }, SubscriberOf(object));
    }
    template <typename T, typename M>
    void Remove(T* object, M method) {
        Remove(HandlerKey::Of(object, method));
    }
    void Remove(const HandlerKey& key) {
        std::lock_guard lock(mutex_);
        if (!handlers_) return;
        auto& list = *handlers_;
        auto it = std::find_if(list.rbegin(), list.rend(),
                               [&](const Entry& entry) { return entry.key == key; });
        if (it == list.rend()) return;
        auto copy = std::make_shared<List>(list);
        copy->erase(copy->begin() + (std::distance(it, list.rend()) - 1));
        handlers_ = std::move(copy);
    }
    void RemoveAll(const void* owner) {
        std::lock_guard lock(mutex_);
        if (!handlers_) return;
        auto copy = std::make_shared<List>(*handlers_);
        std::erase_if(*copy, [owner](const Entry& entry) { return entry.key.owner == owner; });
        handlers_ = std::move(copy);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.reset();
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return !handlers_ || handlers_->empty();
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_ ? handlers_->size() : 0;
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        if (!snapshot) return;
        bool dead = false;
        for (const Entry& entry : *snapshot) {
            if (entry.subscriber && ObjectRegistry::Resolve(entry.subscriber) == nullptr) {
                dead = true;
                continue;
            }
            Guarded("event handler", [&] { entry.handler(args...); });
        }
        if (dead) DropDead();
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        HandlerKey key;
        Handler handler;
        ObjectId subscriber{};  // set when the handler calls into an engine object
    };
    using List = std::vector<Entry>;

    template <typename T>
    static ObjectId SubscriberOf(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object->GetInstanceID();
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* engineObject = dynamic_cast<const Object*>(object);
            return engineObject ? engineObject->GetInstanceID() : ObjectId{};
        } else {
            return ObjectId{};
        }
    }

    void AddLocked(const HandlerKey& key, Handler handler, ObjectId subscriber = {}) {
        auto copy = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        copy->push_back({key, std::move(handler), subscriber});
        handlers_ = std::move(copy);
    }

    void DropDead() const {
        std::lock_guard lock(mutex_);
        if (!handlers_) return;
        auto copy = std::make_shared<List>(*handlers_);
        std::erase_if(*copy, [](const Entry& entry) {
            return entry.subscriber && ObjectRegistry::Resolve(entry.subscriber) == nullptr;
        });
        handlers_ = std::move(copy);
    }

    mutable std::mutex mutex_;
    mutable std::shared_ptr<const List> handlers_;
    uint64_t serial_ = 0;
};

}  // namespace engine
