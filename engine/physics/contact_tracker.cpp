/*
 * Each gather walks the dispatcher's manifolds, carrying over the pairs of resting ones and
 * reading the points of the rest, then orders the pairs by key and merges that order with the last
 * one into events. Current and previous lists then swap, so the indices just stored in the
 * manifold notes refer to the previous list when the next gather uses them. Sending is a separate,
 * later pass over the events. It reads contacts from the buffer this gather filled, so it has to
 * run before the next gather clears it.
 */
#include "engine/physics/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/mono_behaviour.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

// Solid contacts count while within this gap (resting contacts hover around 0); triggers only
// while the shapes really overlap.
constexpr float kContactOffset = 0.01f;

// A collider with no attached body counts as not dynamic, the same as one on a kinematic body.
bool HasDynamicBody(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body != nullptr && !body->isKinematic();
}

}  // namespace

// Solid pairs raise collision messages only with a dynamic body on one side; controllers report
// their hits through Move instead.
bool ContactTracker::Reports(const Collider& a, const Collider& b) {
    // Trigger pairs pass before the body and controller tests, so a trigger also reports
    // controllers and kinematic bodies.
    if (a.isTrigger() || b.isTrigger()) return true;
    return (HasDynamicBody(a) || HasDynamicBody(b)) && !a.controller_ && !b.controller_;
}

// The id alone is not enough: a collider that left the world and came back can resolve to the same
// object, but its serial then differs from the one packed in the pair key. The raw pointers in a
// Pair may only be followed after this check.
Collider* ContactTracker::Live(ObjectId id, uint32_t serial) {
    auto* collider = static_cast<Collider*>(ObjectRegistry::Resolve(id));
    return collider != nullptr && collider->serial_ == serial ? collider : nullptr;
}

// Uses the velocity saved at the start of the step, because the solver has already changed the
// current one when messages go out. A collider without a body counts as standing still.
Vector3 ContactTracker::StartVelocity(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body != nullptr ? body->stepStartVelocity_ : Vector3::zero;
}

namespace {

// Messages go to every MonoBehaviour of an active object, enabled or not.
template <typename F>
void SendToObject(GameObject* object, F&& call) {
    // The active flag is tested again before each component, so a handler that deactivates the
    // object stops the messages to the components after it.
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size() && object->activeInHierarchy(); ++i)
        if (auto* receiver = MonoBehaviour::Of(components[i].get()))
            Guarded(object->name, [&] { call(*receiver); });
}

// The collider's object and, when different, the object carrying its body.
template <typename F>
void SendToCollider(Collider& collider, F&& call) {
    GameObject* own = collider.gameObject();
    Rigidbody* body = collider.attachedRigidbody();
    SendToObject(own, call);
    if (body != nullptr && body->gameObject() != own) SendToObject(body->gameObject(), call);
}

}  // namespace

void ContactTracker::Gather(FilteringDispatcher& dispatcher) {
    current_.clear();
    contacts_.clear();
    fresh_.clear();
    // One entry per pair of the last gather. Those still marked when Order runs are left out of
    // the carried sequence.
    carriedTo_.assign(previous_.size(), kNotCarried);
    std::vector<ManifoldNote>& notes = dispatcher.notes();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        ManifoldNote& note = notes[static_cast<std::size_t>(i)];
        if (Resting(dispatcher, manifold, note))
            CarryOver(note);
        else
            ReadManifold(manifold, note);
        // Stamped for manifolds without points too, so an empty one can rest as well. Resting
        // accepts the stamp for one gather only: a stamp of 7 is good while gather() is 8.
        note.listedAt = dispatcher.gather();
    }
    // Order reads previousOrder_ and Diff reads both lists with both orders, so the swaps must
    // come after them.
    Order();
    Diff();
    previous_.swap(current_);
    previousOrder_.swap(order_);
    // Ending the gather makes the marks set so far stale; a Touch from here on counts for the next
    // one.
    dispatcher.EndGather();
}

// Carried pairs keep the order of the last gather; only the pairs read now are sorted, then the
// two lists are merged.
void ContactTracker::Order() {
    std::sort(fresh_.begin(), fresh_.end(),
              [](const Listed& x, const Listed& y) { return x.key < y.key; });
    order_.clear();
    std::size_t f = 0;
    // A carried pair keeps its key, so walking the old order and replacing only the index stays
    // sorted. Carried keys 10 and 40 with fresh keys 5, 25 and 50 give 5, 10, 25, 40, 50.
    for (const Listed& was : previousOrder_) {
        const uint32_t now = carriedTo_[was.index];
        if (now == kNotCarried) continue;
        while (f < fresh_.size() && fresh_[f].key < was.key) order_.push_back(fresh_[f++]);
        order_.push_back({was.key, now});
    }
    // Fresh pairs above the last carried key, or the whole fresh list when nothing was carried.
    order_.insert(order_.end(), fresh_.begin() + static_cast<std::ptrdiff_t>(f), fresh_.end());
}

bool ContactTracker::Resting(const FilteringDispatcher& dispatcher,
                             const btPersistentManifold& manifold, const ManifoldNote& note) {
    const btCollisionObject& body0 = *manifold.getBody0();
    const btCollisionObject& body1 = *manifold.getBody1();
    // The stamp must come from the gather just before this one, since the note's indices refer to
    // previous_ and an older note would point into a list that has been overwritten.
    return note.listedAt + 1 == dispatcher.gather() && !body0.isActive() && !body1.isActive() &&
           !dispatcher.Touched(body0) && !dispatcher.Touched(body1);
}

void ContactTracker::CarryOver(ManifoldNote& note) {
    for (uint32_t slot = 0; slot < note.pairCount; ++slot) {
        const auto now = static_cast<uint32_t>(current_.size());
        // Swaps the index into previous_ for the one into current_. If a pair at 12 becomes the
        // third current pair, the note now holds 2 and carriedTo_[12] is 2.
        const uint32_t was = std::exchange(note.pairs[slot], now);
        carriedTo_[was] = now;
        Pair& pair = current_.emplace_back(previous_[was]);
        // Read again now, it would list the same colliders, asleep.
        pair.asleep = true;
        // The copied range belonged to contacts that Gather has cleared, so it is replaced by an
        // empty one at the present end.
        pair.firstContact = static_cast<int>(contacts_.size());
        pair.contactCount = 0;
        pair.impulse = Vector3::zero;
    }
}

void ContactTracker::ReadManifold(const btPersistentManifold& manifold, ManifoldNote& note) {
    // Reset before the early return, so a manifold without points lists no pairs and a later
    // carry-over has nothing to loop over.
    note.pairCount = 0;
    const int points = manifold.getNumContacts();
    if (points == 0) return;
    const btCollisionObject* body0 = manifold.getBody0();
    const btCollisionObject* body1 = manifold.getBody1();
    const bool asleep = !body0->isActive() && !body1->isActive();

    struct Touch {
        Collider* first;
        Collider* second;
        const btManifoldPoint* point;
    };
    // A manifold holds at most MANIFOLD_CACHE_SIZE points, which bounds both this array and
    // note.pairs, as each pair needs at least one point.
    Touch touches[MANIFOLD_CACHE_SIZE];
    int touching = 0;
    for (int p = 0; p < points; ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        Collider* first = PhysicsWorld::ColliderOf(body0, point.m_index0);
        Collider* second = PhysicsWorld::ColliderOf(body1, point.m_index1);
        if (first == nullptr || second == nullptr || !Reports(*first, *second)) continue;
        const bool trigger = first->isTrigger() || second->isTrigger();
        // At a gap of 0.005 a solid point still counts, while a trigger point is dropped.
        if (point.getDistance() > (trigger ? 0.f : kContactOffset)) continue;
        touches[touching++] = {first, second, &point};
    }
    // A compound can touch through several children: one pair per collider pair.
    for (int t = 0; t < touching; ++t) {
        // This has to be a copy: the inner loop clears touches[t].first on its first turn and
        // still compares later touches with the lead.
        const Touch lead = touches[t];
        // A null first collider marks a touch already grouped under an earlier pair.
        if (lead.first == nullptr) continue;
        // The reference stays valid through the inner loop because AddContact grows contacts_, not
        // current_. Finishing one pair before adding the next also keeps each pair's contacts in
        // one unbroken range.
        Pair& pair = AddPair(lead.first, lead.second, asleep, note);
        // AddPair may have swapped the two sides, in which case the normals need turning to point
        // towards a.
        const bool towardsBody0 = pair.a == lead.first;
        for (int u = t; u < touching; ++u) {
            if (touches[u].first != lead.first || touches[u].second != lead.second) continue;
            // Sleeping pairs send no messages, so only their being in touch is kept.
            if (!asleep) AddContact(pair, *touches[u].point, towardsBody0);
            touches[u].first = nullptr;
        }
    }
}

ContactTracker::Pair& ContactTracker::AddPair(Collider* first, Collider* second, bool asleep,
                                              ManifoldNote& note) {
    // Ordering by serial gives the same key whichever way Bullet orders the bodies. Serials 9 and
    // 4 put 4 in the high half and 9 in the low half.
    if (second->serial_ < first->serial_) std::swap(first, second);
    const uint64_t key = (uint64_t{first->serial_} << 32) | second->serial_;
    const auto index = static_cast<uint32_t>(current_.size());
    note.pairs[note.pairCount++] = index;
    fresh_.push_back({key, index});
    current_.push_back({key, first, second, first->GetInstanceID(), second->GetInstanceID(),
                        first->isTrigger() || second->isTrigger(), asleep,
                        static_cast<int>(contacts_.size()), 0, Vector3::zero});
    return current_.back();
}

void ContactTracker::AddContact(Pair& pair, const btManifoldPoint& point, bool towardsBody0) {
    // Bullet's normal points from body 1 towards body 0.
    const Vector3 normal = FromBt(point.m_normalWorldOnB) * (towardsBody0 ? 1.f : -1.f);
    contacts_.push_back(
        {FromBt(point.m_positionWorldOnB), normal, static_cast<float>(point.getDistance())});
    // Sums the impulses along the contact normals; friction is not included.
    pair.impulse += normal * static_cast<float>(point.getAppliedImpulse());
    ++pair.contactCount;
}

void ContactTracker::Diff() {
    events_.clear();
    std::size_t i = 0, j = 0;
    // Merges two lists sorted by key. With current keys 5, 10, 25 and previous keys 10, 40 the
    // events are Enter 5, Stay 10, Enter 25, Exit 40.
    while (i < order_.size() || j < previousOrder_.size()) {
        const bool newer = j == previousOrder_.size() ||
                           (i < order_.size() && order_[i].key < previousOrder_[j].key);
        if (newer) {
            // Events copy the pair, because Gather swaps the lists before they are sent. A pair
            // first seen asleep still enters, but with no contacts.
            events_.push_back({Phase::Enter, current_[order_[i++].index]});
        } else if (i == order_.size() || previousOrder_[j].key < order_[i].key) {
            const Pair& gone = previous_[previousOrder_[j++].index];
            // Only pairs whose colliders are both still in the world (same entry) exit.
            if (Live(gone.idA, gone.serialA()) && Live(gone.idB, gone.serialB()))
                events_.push_back({Phase::Exit, gone});
        } else {
            const Pair& pair = current_[order_[i].index];
            if (!pair.asleep) events_.push_back({Phase::Stay, pair});
            ++i;
            ++j;
        }
    }
}

// The events stay in place until the next Diff, so a second call without a gather would send them
// again. No handler may cause a gather, which would clear the list being walked.
void ContactTracker::Dispatch() {
    for (const Event& event : events_) Send(event);
}

void ContactTracker::Send(const Event& event) {
    const Pair& pair = event.pair;
    // Each side is checked again before it is called: the other side's messages may have taken
    // either collider out of the world.
    auto bothLive = [&] {
        return Live(pair.idA, pair.serialA()) && Live(pair.idB, pair.serialB());
    };
    if (pair.trigger) {
        auto send = [&](Collider* self, Collider* other) {
            if (!bothLive()) return;
            SendToCollider(*self, [&](MonoBehaviour& receiver) {
                if (event.phase == Phase::Enter) receiver.OnTriggerEnter(other);
                if (event.phase == Phase::Stay) receiver.OnTriggerStay(other);
                if (event.phase == Phase::Exit) receiver.OnTriggerExit(other);
            });
        };
        send(pair.a, pair.b);
        send(pair.b, pair.a);
        return;
    }
    // An exit event carries the range of an earlier gather, whose contacts have since been
    // replaced, so it must not be used to index contacts_.
    const std::span<const RawContact> contacts =
        event.phase == Phase::Exit ? std::span<const RawContact>{}
                                   : std::span<const RawContact>(contacts_).subspan(
                                         static_cast<std::size_t>(pair.firstContact),
                                         static_cast<std::size_t>(pair.contactCount));
    // Stored normals and impulse point towards a, so b gets them reversed: an impulse of (0, 5, 0)
    // for a reaches b as (0, -5, 0).
    auto send = [&](Collider* self, Collider* other, bool flip) {
        if (!bothLive()) return;
        const Vector3 impulse = event.phase == Phase::Exit ? Vector3::zero
                                : flip                     ? -pair.impulse
                                                           : pair.impulse;
        const Collision collision(self, other, contacts, flip, impulse,
                                  StartVelocity(*other) - StartVelocity(*self));
        SendToCollider(*self, [&](MonoBehaviour& receiver) {
            if (event.phase == Phase::Enter) receiver.OnCollisionEnter(collision);
            if (event.phase == Phase::Stay) receiver.OnCollisionStay(collision);
            if (event.phase == Phase::Exit) receiver.OnCollisionExit(collision);
        });
    };
    send(pair.a, pair.b, false);
    send(pair.b, pair.a, true);
}

}  // namespace engine::physics_detail
