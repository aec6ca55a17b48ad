// BlobShadow: a dark soft disc on the ground under a fighter, a castle, a brick pile or a carried
// stack, so the match (drawn without sun shadows) still shows where things stand: one see-through
// disc whose rim fades out. Looks only: no collider, nothing the match reads.
//
// A pile's or a stack's shadow follows what it shades: it shows only while the pile is out and
// holds bricks, or while the fighter carries any. That check runs in LateUpdate and only switches
// the disc when the answer changes.
#pragma once

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/range_ring.h"

namespace game {
class Actor;
class Pile;
}  // namespace game

namespace scenes {

class BlobShadow : public engine::MonoBehaviour {
public:
    /// Hangs a shadow of `radius` under `parent`, just above the floor at the parent's feet.
    static engine::Transform* Under(engine::Transform* parent, float radius);
    /// A shadow of `radius` under `pile`, hung on `rig` (a pile's children are its bricks).
    static BlobShadow* UnderPile(engine::Transform* rig, game::Pile& pile, float radius);
    /// A shadow on the ground under the stack on `actor`'s back.
    static BlobShadow* UnderStack(game::Actor& actor);
    /// A flat ring on the ground under `parent`, `radius` out and `width` wide: a band in
    /// `color` inside a thin white rim, drawn the same way as the shadow. Returns the band.
    static engine::Transform* Marker(engine::Transform* parent, float radius, float width,
                                     const engine::Color& color);

    void LateUpdate() override;

private:
    bool Shows() const;

    engine::Ref<engine::RangeRing> disc_;
    engine::Ref<game::Pile> pile_;
    engine::Ref<game::Actor> carrier_;
};

}  // namespace scenes
