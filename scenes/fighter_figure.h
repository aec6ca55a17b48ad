// FighterFigure: the toy figure a fighter is drawn as — a big round head with eyes, a rounded
// body, short arms with hands and short legs — on bones named like the character rigs', so a worn
// character copies its poses bone by bone. Poses come from the animator (`FigurePose` through
// `Apply`); the figure stands with its feet at its parent's origin, 2 m tall, facing +Z.
//
// The torso is the fighter's own renderer: the limbs wear whatever it shows (its colour, a skin)
// and the whole figure hides while it is switched off (a character is worn over it). That
// following runs in LateUpdate and only acts when the torso changed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace scenes {

/// Degrees, and metres for `lift`; zero is the figure standing straight with its arms down.
struct FigurePose {
    float bodyPitch = 0.f;  // the whole figure about its feet, forward
    float bodyRoll = 0.f;
    float lift = 0.f;
    engine::Vector3 spine;  // pitch, yaw, roll of the upper body
    float headPitch = 0.f;
    engine::Vector3 leftArm;  // pitch (negative swings forward), yaw, roll (out to the side)
    engine::Vector3 rightArm;
    float leftLeg = 0.f;  // pitch, negative forward
    float rightLeg = 0.f;
};

/// Where a figure's pieces hang.
struct FigureBones {
    engine::Transform* hips = nullptr;
    engine::Transform* upperBody = nullptr;  // turns the torso, head and arms together
    engine::Transform* spine = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* headTop = nullptr;
    engine::Transform* leftArm = nullptr;
    engine::Transform* rightArm = nullptr;
    engine::Transform* leftLeg = nullptr;
    engine::Transform* rightLeg = nullptr;
    engine::MeshRenderer* torso = nullptr;
    std::vector<engine::MeshRenderer*> clothed;  // arms and legs: in the torso's colour
    std::vector<engine::MeshRenderer*> bare;     // head, eyes, hands
};

class FighterFigure : public engine::MonoBehaviour {
public:
    static constexpr float kHipHeight = 0.55f;
    static constexpr float kHeadTop = 1.96f;
    static const engine::Color kSkin;

    /// Bones and pieces under `parent`, the torso in `shape` wearing `clothes`, the limbs too.
    /// Without `details` the figure has no eyes, cheeks or hands and plain cylinders for limbs:
    /// a small one seen from afar, for fewer triangles.
    static FigureBones BuildBones(engine::Transform* parent,
                                  const std::shared_ptr<engine::Material>& clothes,
                                  engine::PrimitiveType shape = engine::PrimitiveType::Capsule,
                                  bool details = true);
    /// A fighter's figure on a new child "Body" of `actor`; its torso is `torso()`.
    static FighterFigure* Build(engine::Transform* actor,
                                const std::shared_ptr<engine::Material>& clothes,
                                bool details = true);

    engine::MeshRenderer* torso() const { return torso_.Get(); }
    engine::Transform* headTop() const { return headTop_.Get(); }
    engine::Transform* upperBody() const { return bones_[1].Get(); }
    void Apply(const FigurePose& pose);

    void LateUpdate() override;

private:
    enum Bone {
        kBody,
        kUpperBody,
        kSpine,
        kHead,
        kLeftArm,
        kRightArm,
        kLeftLeg,
        kRightLeg,
        kBones
    };

    engine::Ref<engine::Transform> bones_[kBones];
    engine::Ref<engine::Transform> headTop_;
    engine::Ref<engine::MeshRenderer> torso_;
    std::vector<engine::Ref<engine::MeshRenderer>> clothed_;
    std::vector<engine::Ref<engine::MeshRenderer>> bare_;
    const engine::Material* shown_ = nullptr;
    bool visible_ = true;
};

}  // namespace scenes
