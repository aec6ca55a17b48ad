/*
 * Attaches a loaded character to the fighter once, then copies the fighter's pose onto it in every
 * late update. SetCharacter fills the references and the bone list that MatchBonesProperties
 * reads, so until it has run the copying returns at once. The fighter's own renderer is only
 * switched off, because its bones remain the source of the pose.
 */
#include "arena/actors/womanizer.h"

#include <algorithm>

#include "arena/actors/actor.h"
#include "arena/actors/new_character.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"

namespace game {

void Womanizer::SetCharacter(NewCharacter& character) {
    newCharacter = &character;
    actor = GetComponent<Actor>();
    if (actor) characterTransform = actor->RotateRig;
    if (actor && actor->Hatrig) actor->Hatrig->SetParent(nullptr);
    // Must come before SetUpCharacter parents the model here, so the search by name cannot meet
    // the new model's bones.
    CacheBones();
    SetUpCharacter(character);
}

void Womanizer::CacheBones() {
    hipTransform = NewCharacter::FindNamed(*transform(), "mixamorig:Hips");
    // Cleared first so that a second character does not append duplicates; without hips the list
    // stays empty and no bone is paired.
    realBones.clear();
    if (hipTransform) NewCharacter::CollectBones(*hipTransform, realBones);
}

void Womanizer::SetUpCharacter(NewCharacter& character) {
    Transform* model = character.transform();
    model->SetParent(transform());
    if (characterTransform) model->SetPosition(characterTransform->position());
    if (auto* mesh = character.GetComponentInChildren<MeshRenderer>())
        mesh->gameObject()->AddComponent<Outline>();
    if (actor && actor->Hatrig && character.headTopTransform) {
        actor->Hatrig->SetParent(character.headTopTransform.Get(), false);
        actor->Hatrig->SetLocalPosition(Vector3::zero);
        actor->Hatrig->SetLocalRotation(Quaternion::identity);
    }
    if (actor && actor->renderer) actor->renderer->SetEnabled(false);
    // The plain cap sits on the body's own head: it goes with the body.
    if (actor && actor->DefaultHat) actor->DefaultHat->SetEnabled(false);
    if (actor) character.SetHairAndDressColor(actor->color);
}

void Womanizer::MatchBonesProperties() {
    NewCharacter* character = newCharacter.Get();
    if (character == nullptr) return;
    if (hipTransform && character->hipTransform) {
        Vector3 hips = hipTransform->localPosition();
        // Scales the fighter's height, not the character's, so nothing accumulates: a height of 1
        // gives 1.5 in every frame.
        hips.y *= kHipHeightScale;
        character->hipTransform->SetLocalPosition(hips);
    }
    // Rigs whose lists differ pair up only as far as the shorter goes.
    const std::size_t paired = std::min(realBones.size(), character->bones.size());
    for (std::size_t i = 0; i < paired; ++i)
        if (realBones[i] && character->bones[i])
            character->bones[i]->SetRotation(realBones[i]->rotation());
}

}  // namespace game
