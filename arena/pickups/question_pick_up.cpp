/*
 * Keeps a list of the fighters on the pad from trigger contacts and lets `Update` turn its size
 * into fill, drain or hold. The frame that would carry the fill past 1 captures and switches the
 * pad off until it is enabled again.
 */
#include "arena/pickups/question_pick_up.h"

#include <algorithm>

#include "arena/actors/actor.h"
#include "arena/pickups/collectable.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace game {
namespace {

Actor* FighterOf(Collider* other) {
    return other != nullptr ? other->gameObject()->GetComponentInParent<Actor>() : nullptr;
}

}  // namespace

void QuestionPickUp::OnEnable() {
    ActorsEntered.clear();
    SetFill(0.f);
    if (collectable) collectable->isactive = false;
    isEnabled = true;
}

void QuestionPickUp::OnTriggerEnter(Collider* other) {
    Actor* fighter = FighterOf(other);
    if (fighter == nullptr || !fighter->isAlive) return;
    // A fighter entering with several colliders is listed once; a duplicate would look like a
    // rival and hold the fill.
    if (std::find(ActorsEntered.begin(), ActorsEntered.end(), fighter) == ActorsEntered.end())
        ActorsEntered.emplace_back(fighter);
}

void QuestionPickUp::OnTriggerExit(Collider* other) {
    if (Actor* fighter = FighterOf(other)) std::erase(ActorsEntered, fighter);
}

void QuestionPickUp::Update() {
    if (!isEnabled) return;
    // Purging first also guarantees that the front entry used for the capture is a living fighter.
    std::erase_if(ActorsEntered, [](const Ref<Actor>& a) { return !a || !a->isAlive; });
    const float step = Time::deltaTime();
    if (ActorsEntered.empty()) {
        ShowButton(false);
        SetFill(std::max(0.f, FillAmount() - step));
        return;
    }
    ShowButton(true);
    if (ActorsEntered.size() > 1) return;
    // Reaching 1 exactly is not yet a capture: at 0.25 s a frame the fill is 1 on the fourth frame
    // and the fifth captures.
    if (FillAmount() + step <= 1.f) {
        SetFill(FillAmount() + step);
        return;
    }
    SetFill(1.f);
    // Switched off before the burst and the effect, so whatever they set off finds the pad already
    // spent.
    isEnabled = false;
    Actor* fighter = ActorsEntered.front().Get();
    if (collectable) collectable->BlowUp(fighter);
    fighter->CollectableEffect(Collectabletype::Question);
}

void QuestionPickUp::ShowButton(bool occupied) {
    if (ButtonTransform) ButtonTransform->SetLocalPosition(occupied ? kPressed : kRaised);
    if (Material* material = renderer ? renderer->material() : nullptr)
        material->SetColor(occupied ? kOccupied : kFree);
}

float QuestionPickUp::FillAmount() const {
    return fill_;
}

void QuestionPickUp::SetFill(float amount) {
    fill_ = amount;
    if (Fill) Fill->SetFillAmount(amount);
}

}  // namespace game
