/*
 * Gathers the model's bones by a depth-first walk from the hip. Awake empties the list first, so a
 * second run would not double the entries.
 */
#include "arena/actors/new_character.h"

#include "engine/core/game_object.h"

namespace game {

void NewCharacter::Awake() {
    bones.clear();
    if (hipTransform) CollectBones(*hipTransform, bones);
}

void NewCharacter::FindHead() {
    headTopTransform = FindNamed(*transform(), "mixamorig:HeadTop_End");
}

void NewCharacter::CollectBones(Transform& root, std::vector<Ref<Transform>>& out) {
    const std::string& name = root.gameObject()->name;
    // The prefix is itself 10 characters long, so the bare prefix passes too. A transform that
    // does not match is skipped, but its children are still searched.
    if (name.size() >= kMinBoneName && name.starts_with(kBonePrefix)) out.emplace_back(&root);
    for (int i = 0; i < root.childCount(); ++i) CollectBones(*root.GetChild(i), out);
}

Transform* NewCharacter::FindNamed(Transform& root, std::string_view name) {
    if (root.gameObject()->name == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (Transform* found = FindNamed(*root.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace game
