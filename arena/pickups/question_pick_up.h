// QuestionPickUp: the capture pad of the question pick-up. The fighters' touch ignores the pick-up
// (the pad keeps it inactive); instead a living fighter must stand on the pad alone until the fill
// passes 1 (a little over one second of game time). Then the pick-up bursts on that fighter and it
// gets the `Question` effect; the pad captures once per enabling.
//
// Alone the fill grows by the frame time; with nobody it drains at the same rate; with two or more
// it holds. The push button shows white and raised while the pad is free, green and pressed while
// someone stands on it. Fighters that die on the pad are dropped at the next frame.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

namespace game {

class Actor;
class Collectable;

class QuestionPickUp : public MonoBehaviour {
public:
    static constexpr Vector3 kRaised{0.f, 0.16f, 0.f};
    static constexpr Vector3 kPressed{0.f, -0.07f, 0.f};
    static constexpr Color kFree = Color::white;
    static constexpr Color kOccupied{0.2f, 0.85f, 0.3f, 1.f};

    std::vector<Ref<Actor>> ActorsEntered;
    Ref<Image> Fill;
    Ref<Collectable> collectable;
    Ref<MeshRenderer> renderer;
    Ref<Transform> ButtonTransform;
    bool isEnabled = false;

    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void Update() override;
    /// The capture progress, 0 to 1.
    float FillAmount() const;

private:
    void ShowButton(bool occupied);
    void SetFill(float amount);

    // The capture progress, mirrored by `Fill`.
    float fill_ = 0.f;
};

}  // namespace game
