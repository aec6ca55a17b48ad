// Shared set-up for the physics tests: scene builders and a MonoBehaviour that records the
// physics messages it receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_world.h"

namespace engine::testing {

/// Logs "Enter:Other", "Stay:Other", "Exit:Other" (trigger) or "CollisionEnter:Other" ...
class MessageLog : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider* other) override { Record("Enter", other->name()); }
    void OnTriggerStay(Collider* other) override { Record("Stay", other->name()); }
    void OnTriggerExit(Collider* other) override { Record("Exit", other->name()); }
    // Contact count and normal are overwritten by each new collision, so they describe the latest
    // one. With no contacts the normal keeps its earlier value.
    void OnCollisionEnter(const Collision& c) override {
        Record("CollisionEnter", c.gameObject()->name);
        lastCollisionContacts = c.contactCount();
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    }
    void OnCollisionExit(const Collision& c) override {
        Record("CollisionExit", c.gameObject()->name);
    }

    // Compares whole entries, so "Enter:Hero" does not count "CollisionEnter:Hero". Each equal
    // line adds 1 through the bool result.
    int Count(const std::string& entry) const {
        int count = 0;
        for (const auto& line : lines) count += line == entry;
        return count;
    }

    // In order of arrival. Tests clear it to count the messages of one phase alone.
    std::vector<std::string> lines;
    int lastCollisionContacts = 0;
    Vector3 lastNormal;

private:
    void Record(const char* kind, const std::string& other) {
        // The brackets matter: kind + ":" would add two char pointers, which does not compile.
        lines.push_back(kind + (":" + other));
    }
};

class PhysicsTest : public WorldTest {
protected:
    // Position is the centre and size the full edge lengths. Without a body the box is a static
    // collider; a caller can still add a Rigidbody afterwards.
    static GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size,
                           bool withBody) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        if (withBody) object->AddComponent<Rigidbody>();
        return object;
    }
    // Centred at -0.5 with a thickness of 1, so the top face lies at y = 0 and resting heights can
    // be read off directly.
    static GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, false); }
    /// A kinematic capsule with a trigger collider, moved by its Transform.
    static GameObject* Picker(const Vector3& position) {
        GameObject* object = GameObject::Create("Picker");
        object->transform()->SetPosition(position);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetIsTrigger(true);
        // Kinematic, so gravity does not pull it away from where a test puts it.
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return object;
    }
};

}  // namespace engine::testing
