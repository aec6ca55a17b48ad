/*
 * Sets a fighter up, runs its frame, sorts its contacts and carries out the base death. Awake
 * saves the rest poses before Start binds the match singletons, frees the hat and starts the
 * neutral-castle scan. Update then does its drop-flag and pick-up work only for a living fighter
 * in a started match. Die clears `isAlive` first and settles buffs and magnet flights before the
 * stack is dropped and the castles are released.
 */
#include "arena/actors/actor.h"

#include <string>

#include "arena/actors/enemy.h"
#include "arena/actors/health_bar_behaviour.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "common/cohort_flags.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/outline.h"
#include "engine/tween/tweens.h"
#include "shell/quellon_localizer.h"

namespace game {

Actor::LeaderboardUIElements::LeaderboardUIElements(Text* nameTmp, Text* levelTmp)
    : NameTmp(nameTmp), LevelTmp(levelTmp) {
    if (levelTmp != nullptr) levelTmp->SetText("1");
}

void Actor::Awake() {
    // The carrier's rest pose, and a steady reference that follows the facing but not the body.
    if (StackRig) {
        initialStackRigLocalPos = StackRig->localPosition();
        initialStackRigRotation = StackRig->localRotation();
    }
    if (StableReferenceRig) {
        initialStableReferenceRigLocalPos = StableReferenceRig->localPosition();
        // The rig moves up one level, to sit beside its old parent; under a root parent it becomes
        // a root itself. Its local position was saved above, so that value is relative to the old
        // parent.
        Transform* parent = StableReferenceRig->parent();
        if (parent != nullptr) StableReferenceRig->SetParent(parent->parent());
    }
}

void Actor::Start() {
    GameManager = GameManager::Singleton();
    level = Level::Singleton();
    if (renderer && renderer->material() != nullptr) renderer->material()->SetColor(color);
    if (Hatrig) {
        // The parent is noted before the hat is detached: afterwards it could not be read from the
        // hat, and LateUpdate needs it to copy the head's pose onto the free hat.
        HatRigReference = Hatrig->parent();
        if (HatRigFallow) Hatrig->SetParent(nullptr);
    }
    lastValidPosition = transform()->position();
    if (StackRig && StackRig->childCount() > 0) StackOffset = StackRig->GetChild(0)->localScale().y;
    BackStack.clear();
    CurrentHealth = static_cast<float>(_MaxHealth);
    if (healthBarBehaviour && healthBarBehaviour->HealthText)
        healthBarBehaviour->HealthText->SetText(std::to_string(_MaxHealth));
    StartCoroutine(IlookForNeutralized());
    if (auto* outline = GetComponent<Outline>()) outline->SetEnabled(true);
    StartHatOutline();
}

void Actor::StartHatOutline() {
    if (!Hatrig) return;
    Tweens::DelayedCall(
        1.f,
        [hat = Hatrig] {
            // The hat may have been destroyed during the one-second delay.
            if (!hat) return;
            if (auto* outline = hat->GetComponentInChildren<Outline>(true))
                outline->SetEnabled(true);
        },
        false);
}

void Actor::Update() {
    // Runs ahead of the guard below, so the stack is steadied before the match starts and after a
    // death too.
    if (CohortFlags::IsOn(AB::ShootingBricks)) SteadyStackRig();
    if (!GameManager || !GameManager->isStarted || !isAlive) return;
    UpdateDropFlags();
    UpdatePickUpRadius();
}

void Actor::LateUpdate() {
    if (HatRigFallow && Hatrig && HatRigReference)
        Hatrig->SetPositionAndRotation(HatRigReference->position(), HatRigReference->rotation());
}

void Actor::OnEnable() {
    OnEnemiesChanged.Add(this, &Actor::ReassignEnemy);
}

void Actor::OnDisable() {
    OnEnemiesChanged.Remove(this, &Actor::ReassignEnemy);
}

void Actor::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    GameObject* touched = other->gameObject();
    const std::string& tag = touched->tag;
    if (tag == "Player" || tag == "Enemy") {
        // A fighter's own colliders can touch each other; the comparison with `this` keeps it from
        // bumping itself.
        if (Actor* fighter = touched->GetComponentInParent<Actor>();
            fighter != nullptr && fighter != this)
            Bump(*fighter);
        return;
    }
    if (tag == "Arrow") {
        HitByArrow(*other);
        return;
    }
    if (touched->layer == LayerMask::NameToLayer("Thrown")) HitByBlock(other);
}

void Actor::Die() {
    isAlive = false;
    EndBuffs();
    // EndBuffs has already hidden a magnet whose buff flag was set. This covers one still shown
    // without the flag, so its flights land before DropCubes empties the stack.
    if (MagnetParticleObject && MagnetParticleObject->activeSelf()) {
        LandMagnetFlights();
        MagnetParticleObject->SetActive(false);
    }
    if (level) level->ReOrderLeaderBoard();
    if (Text* name = leaderBoardElements.NameTmp.Get();
        name != nullptr && name->transform()->childCount() > 0)
        name->transform()->GetChild(0)->gameObject()->SetActive(true);
    if (GameManager && GameManager->UIManager) GameManager->UIManager->ShowDefeated(DefeatText());
    DropCubes(false);
    ReleaseCastles();
}

std::string Actor::DefeatText() const {
    const Text* name = leaderBoardElements.NameTmp.Get();
    const std::string shown = name != nullptr ? name->text() : gameObject()->name;
    const std::string format =
        IsHero() ? "<u>\"{0}\"</u>\nhave been defeated" : "<u>\"{0}\"</u>\nhas been defeated";
    std::string text = QuellonLocalizer::Localize(format);
    // Only the first placeholder is filled, and a translation without one is shown as it is. An
    // enemy labelled Max gives "Max" underlined, then "has been defeated" on the next line.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, shown);
    return text;
}

}  // namespace game
