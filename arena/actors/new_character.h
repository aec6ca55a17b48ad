// NewCharacter: sits on a full-body character model. Its bones pair up by index with the
// fighter's own (same names, same order), so the fighter's `Womanizer` can pose it every frame.
#pragma once

#include <string_view>
#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"

namespace game {

class NewCharacter : public MonoBehaviour {
public:
    static constexpr std::string_view kBonePrefix = "mixamorig:";
    static constexpr std::size_t kMinBoneName = 10;

    Ref<Transform> hipTransform;
    /// Where the hat goes.
    Ref<Transform> headTopTransform;
    std::vector<Ref<Transform>> bones;

    void Awake() override;

    const std::vector<Ref<Transform>>& GetBones() const { return bones; }
    void FindHead();
    void SetHairAndDressColor(const Color& /*color*/) {}

    /// Every transform under `root` (itself included, inactive ones too) named like a bone, in
    /// hierarchy order.
    static void CollectBones(Transform& root, std::vector<Ref<Transform>>& out);
    /// The first transform under `root` named `name`, or nullptr.
    static Transform* FindNamed(Transform& root, std::string_view name);
};

}  // namespace game
