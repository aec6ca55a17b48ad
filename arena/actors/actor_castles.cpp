#include "arena/actors/actor.h"

#include <algorithm>

#include "arena/actors/pour_step.h"
#include "arena/castles/castle.h"
#include "arena/match/level.h"
#include "arena/match/upgrade_interstitial.h"
#include "common/cohort_flags.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "shell/audio_groups.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"

namespace game {

namespace {

/// Material 1 of a castle model: the one that takes the owner's colour.
Material* TintedMaterial(const Ref<MeshRenderer>& mesh) {
    if (!mesh || mesh->sharedMaterials().size() < 2) return nullptr;
    return mesh->sharedMaterials()[1].get();
}

void Tint(Material& material, const Color& color, const Color& emission) {
    material.SetColor(color);
    material.EnableKeyword("_EmissionColor");
    material.SetColor("_EmissionColor", emission);
}

}  // namespace

Castle* Actor::HomeCastle() const {
    return Castles.empty() ? nullptr : Castles[0].Get();
}

std::vector<int> Actor::CastleLevels() const {
    std::vector<int> levels;
    for (const Ref<Castle>& castle : Castles)
        if (castle) levels.push_back(castle->castleIndex);
    return levels;
}

Transform* Actor::HomeCastlePlace() const {
    const Castle* home = HomeCastle();
    return home != nullptr ? home->transform() : nullptr;
}

void Actor::HoldHomeCastle() {
    if (Castle* home = HomeCastle()) home->ActorBelong = this;
}

Transform* Actor::HomeBalistaShortOf(int fromLevel, int bricks) const {
    const Castle* home = HomeCastle();
    return home != nullptr && home->castleIndex >= fromLevel ? home->BalistaShortOf(bricks)
                                                             : nullptr;
}

Transform* Actor::CastlePlace(std::size_t index) const {
    return Castles[index]->transform();
}

void Actor::DanceOnCastles() const {
    for (const Ref<Castle>& castle : Castles)
        if (castle) castle->DanceArchers();
}

bool Actor::IsInsideDropCircle(const Castle& castle) const {
    const SphereCollider* drop = castle.Dropcollider.Get();
    if (drop == nullptr) return false;
    return Vector3::Distance(transform()->position(), drop->transform()->position()) <
           drop->radius() * drop->transform()->lossyScale().x;
}

void Actor::UpdateDropFlags() {
    for (const Ref<Castle>& ref : Castles) {
        Castle* castle = ref.Get();
        if (castle == nullptr) continue;
        castle->isActorInsideDropArea = PourStep::NextInsideMark(
            IsInsideDropCircle(*castle), castle->isActorInsideDropArea, *this);
    }
}

float Actor::GetBiggestCastle() const {
    float sum = 0.f;
    for (const Ref<Castle>& castle : Castles)
        if (castle) sum += castle->StackCount;
    return sum;
}

Routine Actor::IlookForNeutralized() {
    for (;;) {
        for (std::size_t i = 0; level && i < level->NeutralizedCastles.size(); ++i) {
            Castle* castle = level->NeutralizedCastles[i].Get();
            if (castle == nullptr || !IsInsideDropCircle(*castle)) continue;
            if (!PourStep::HaltAndOfferBrick(*this)) continue;
            if (PourIntoNeutral(*castle)) {
                // The castle left the list: the next one moved into its place waits a pass.
                co_await AfterCapture();
            }
            co_await WaitForSeconds(PourStep::kSeconds);
            ResumeAfterPour();
        }
        co_await NextFrame();
    }
}

bool Actor::PourIntoNeutral(Castle& castle) {
    castle.StackCount += IsHero() ? kHeroNeutralBrick : kEnemyNeutralBrick;
    castle.TakeBrick(*this);
    if (castle.StackBar)
        castle.StackBar->SetHealth(castle.StackCount - Castle::kNeutralCount,
                                   -Castle::kNeutralCount, true);
    if (castle.StackCount < 0.f) return false;
    Capture(castle);
    return true;
}

Routine Actor::AfterCapture() {
    co_await WaitForSeconds(1.f);
    if (!IsHero()) co_return;
    UpgradeInterstitial::Request();
    if (M_Events* events = M_Events::I()) events->NeutraizedCastle(UserDataManager::SavedLevel());
}

void Actor::Capture(Castle& castle) {
    castle.ActorBelong = this;
    if (castle.RebuildPopUp) castle.RebuildPopUp->SetActive(false);
    if (castle.lvl) {
        castle.lvl->SetText("1");
        Transform* labels = castle.lvl->transform()->parent();
        if (labels != nullptr && labels->childCount() > 0)
            if (auto* text = labels->GetChild(0)->GetComponent<Text>()) text->SetEnabled(true);
    }
    castle.DressArchersAs(HomeCastle());
    if (Castle* home = HomeCastle(); home != nullptr && home != &castle) {
        for (std::size_t j = 0; j < castle.castleMeshes.size() && j < home->castleMeshes.size();
             ++j) {
            Material* mine = TintedMaterial(castle.castleMeshes[j]);
            Material* theirs = TintedMaterial(home->castleMeshes[j]);
            if (mine != nullptr && theirs != nullptr)
                Tint(*mine, theirs->color(), theirs->GetColor("_EmissionColor"));
        }
        if (castle.StackBar && home->StackBar) castle.StackBar->gradient = home->StackBar->gradient;
        castle.PaintRingAs(*home);
    }
    castle.InitializeBalista();
    castle.calculate(false);
    castle.EnableCastle(false);
    castle.StartIntake();
    Castles.emplace_back(&castle);
    if (level) std::erase(level->NeutralizedCastles, &castle);
    const bool hero = IsHero();
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("FirstCastle", 0) == 0) {
        if (castle.indicator) castle.indicator->SetActive(false);
        if (hero) PlayerPrefs::SetInt("FirstCastle", 1);
    }
    if (hero)
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayCastleUpgrade(1);
}

void Actor::ReleaseCastles() {
    for (const Ref<Castle>& ref : Castles) {
        Castle* castle = ref.Get();
        if (castle == nullptr) continue;
        for (const Ref<MeshRenderer>& mesh : castle->castleMeshes)
            if (Material* tinted = TintedMaterial(mesh)) Tint(*tinted, Color::white, Color::white);
        castle->InitializeBalista();
        castle->PaintRing(Color::white, Color::white);
        castle->castleIndex = 0;
        castle->EnableCastle(true);
    }
    if (Castle* home = HomeCastle()) home->HideBalista();
}

}  // namespace game
