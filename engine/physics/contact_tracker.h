// Engine-internal: turns Bullet's contact manifolds into trigger and collision messages.
//
// After each step `Gather` reads every manifold into a per-step buffer of touching collider pairs
// (sorted by pair key) and their contacts, and diffs it against the previous step's pairs into
// enter, stay and exit events. `Dispatch` then sends the messages; nothing is called from inside
// the Bullet step. A pair whose collider left the world (disabled, deactivated, destroyed) or
// re-entered it since is dropped without an exit. Pairs of two sleeping sides stay touching but
// get no stay messages. A manifold whose two sides sleep and that Bullet left alone since the
// last gather cannot have changed: its pairs are carried over from that gather unread. Buffers are
// reused, so a steady scene allocates nothing per step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collision.h"

class btCollisionObject;
class btPersistentManifold;
class btManifoldPoint;

namespace engine {

class Collider;

namespace physics_detail {

class FilteringDispatcher;
struct ManifoldNote;

class ContactTracker {
public:
    void Gather(FilteringDispatcher& dispatcher);
    void Dispatch();

private:
    struct Pair {
        uint64_t key;
        Collider* a;  // the lower serial
        Collider* b;
        ObjectId idA, idB;
        bool trigger;
        bool asleep;
        int firstContact;
        int contactCount;
        Vector3 impulse;  // towards a

        uint32_t serialA() const { return static_cast<uint32_t>(key >> 32); }
        uint32_t serialB() const { return static_cast<uint32_t>(key); }
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    /// The collider if it is still in the world under the same entry.
    static Collider* Live(ObjectId id, uint32_t serial);
    static Vector3 StartVelocity(const Collider& collider);
    static bool Reports(const Collider& a, const Collider& b);
    static bool Resting(const FilteringDispatcher& dispatcher, const btPersistentManifold& manifold,
                        const ManifoldNote& note);
    void ReadManifold(const btPersistentManifold& manifold, ManifoldNote& note);
    void CarryOver(ManifoldNote& note);
    Pair& AddPair(Collider* first, Collider* second, bool asleep, ManifoldNote& note);
    void AddContact(Pair& pair, const btManifoldPoint& point, bool towardsBody0);
    /// Lists this gather's pairs by key into order_.
    void Order();
    void Diff();
    void Send(const Event& event);

    struct Listed {
        uint64_t key;
        uint32_t index;  // in the step's pair list
    };

    static constexpr uint32_t kNotCarried = UINT32_MAX;

    std::vector<Pair> current_;  // in manifold order
    std::vector<Pair> previous_;
    std::vector<Listed> fresh_;        // pairs read in this gather
    std::vector<uint32_t> carriedTo_;  // per previous pair: where it was carried, if it was
    std::vector<Listed> order_;        // current_ by key
    std::vector<Listed> previousOrder_;
    std::vector<RawContact> contacts_;
    std::vector<Event> events_;
};

}  // namespace physics_detail
}  // namespace engine
