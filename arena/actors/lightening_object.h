// LighteningObject: one bolt of a lightning cloud. Its end point rides on the struck fighter every
// frame, so a bolt fired at a running target still lands on it.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/lightning_bolt.h"

namespace game {

class LighteningObject : public MonoBehaviour {
public:
    /// The bolt; its end transform is `End`.
    Ref<LightningBolt> LightningPrefab;
    /// The struck fighter, or none.
    Ref<Transform> target;
    /// The bolt's end point.
    Ref<Transform> End;

    void Update() override;
    /// Aims the bolt at `aim` (nullptr: none).
    void Aim(Transform* aim);
    /// Fires the bolt once.
    void Fire();

private:
    void FollowTarget();
};

}  // namespace game
