// Weapon: the base of the archers' bows. While enabled it is taken away when the hero dies, so no
// bow shoots on after the match is lost.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class Weapon : public MonoBehaviour {
public:
    /// Where arrows are spawned, with its rotation.
    Ref<GameObject> Ammo;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHeroDied();
};

}  // namespace game
