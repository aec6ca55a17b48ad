// Womanizer: puts a loaded full-body character in place of the fighter's own body. The character
// takes the hat and, every frame, the world rotations of the fighter's bones (paired by index) and
// the height of its hips, so it plays whatever the fighter's animator plays.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class Actor;
class NewCharacter;

class Womanizer : public MonoBehaviour {
public:
    static constexpr float kHipHeightScale = 1.5f;

    Ref<Transform> characterTransform;
    Ref<Transform> hipTransform;
    std::vector<Ref<Transform>> realBones;
    Ref<NewCharacter> newCharacter;
    Ref<Actor> actor;

    void SetCharacter(NewCharacter& character);
    void LateUpdate() override { MatchBonesProperties(); }
    void MatchBonesProperties();

private:
    void CacheBones();
    void SetUpCharacter(NewCharacter& character);
};

}  // namespace game
