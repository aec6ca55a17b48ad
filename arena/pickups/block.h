// Block: a brick. Every brick of a match comes from the brick pool; on the ground it lies on the
// layer "Stones" with a kinematic body and its collider on.
//
// A brick given back to the pool (deactivated) is made a ground brick again and leaves the
// level's ground list, so a reused brick is never counted twice and is always collectable.
#pragma once

#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace game {

class Actor;
class Level;

class Block : public MonoBehaviour {
public:
    Ref<BoxCollider> collider;
    Ref<MeshRenderer> renderer;
    Ref<Rigidbody> rb;
    Event<Actor*> _OnCollect;
    bool isBelongToHero = false;

    /// Neutral again: not the hero's, and the level's brick material.
    void SetBackToLevelMat();
    /// Layer "Stones", kinematic, collider on.
    void MakeGroundBrick();

    /// The level whose ground list this brick joins while it lies there.
    void JoinLevel(Level* level);

    void OnDisable() override;

private:
    Ref<Level> level_;
};

}  // namespace game
