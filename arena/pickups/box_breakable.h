// BoxBreakable: a prop of the level art that falls apart when struck hard or sent flying: its
// pieces (the child objects) go loose, each with a body of its own, and the prop goes.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace game {

class BoxBreakable : public MonoBehaviour {
public:
    /// A contact above this impulse may break the prop (four times in ten).
    static constexpr float kBreakImpulse = 5.f;
    /// Moving faster than this breaks it.
    static constexpr float kBreakSpeed = 10.f;

    Ref<Rigidbody> rb;

    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;

    /// Detaches every piece where it stands, gives each a body and destroys the prop.
    void FallApart();

private:
    bool fallen_ = false;
};

}  // namespace game
