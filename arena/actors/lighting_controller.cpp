/*
 * Runs two endless coroutines that share ActorsInRange: a scan adds and removes fighters as they
 * move, and a cycle aims, waits, strikes and rests. OnEnable starts them through StartCloud, which
 * first lets three frame ends pass. OnDisable stops them by the names they were started under, so
 * those strings must stay equal. Because the scan goes on during the aim, Strike reads the list
 * afresh instead of relying on what Aim saw.
 */
#include "arena/actors/lighting_controller.h"

#include <algorithm>

#include "arena/actors/actor.h"
#include "arena/actors/enemy.h"
#include "arena/actors/lightening_object.h"
#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "shell/converter.h"

namespace game {
namespace {

bool OnScreen(const game::Actor& fighter) {
    const Camera* camera = Camera::main();
    return camera != nullptr && Converter::OnScreen(*camera, fighter.transform()->position());
}

}  // namespace

void LightingController::OnEnable() {
    StartCoroutine(StartCloud());
}

void LightingController::OnDisable() {
    StopCoroutine("IlookForEnemy");
    StopCoroutine("ILookForAttack");
    if (cloudobject) cloudobject->SetActive(false);
    // Switched off in the middle of an aim: the carrier would otherwise stand for good.
    if (aiming_) SetCarrierWalking(true);
    aiming_ = false;
}

Routine LightingController::StartCloud() {
    for (int i = 0; i < 3; ++i) co_await WaitForEndOfFrame();
    StartCoroutine("IlookForEnemy", IlookForEnemy());
    StartCoroutine("ILookForAttack", ILookForAttack());
    if (cloudobject) cloudobject->SetActive(true);
}

float LightingController::Range() const {
    const game::Actor* carrier = Actor.Get();
    return carrier != nullptr ? 0.5f * carrier->AttackRange() : 0.f;
}

bool LightingController::Listed(const game::Actor* fighter) const {
    return std::find(ActorsInRange.begin(), ActorsInRange.end(), fighter) != ActorsInRange.end();
}

Routine LightingController::IlookForEnemy() {
    for (;;) {
        Level* level = Level::Singleton();
        for (std::size_t i = 0; level != nullptr && i < level->Damageable.size();) {
            auto* fighter = dynamic_cast<game::Actor*>(level->Damageable[i].Get());
            if (fighter == nullptr) {
                ++i;  // castles are never struck
                continue;
            }
            if (fighter == Actor.Get()) {
                ++i;
                co_await NextFrame();
                continue;
            }
            const bool listed = Listed(fighter);
            // The index stays put after this removal, so the same slot is looked at again next
            // frame. The fighter is then unlisted and gets back in only if it is near, alive and
            // on screen.
            if (listed && (!fighter->isAlive || !OnScreen(*fighter))) {
                std::erase(ActorsInRange, fighter);
                co_await NextFrame();
                continue;
            }
            // The comparison is strict: with an attack range of 8 the radius is 4, and a fighter
            // at exactly 4 stays out or is removed. Without a carrier the range is 0 and nobody
            // qualifies.
            if (Vector3::Distance(fighter->transform()->position(), transform()->position()) <
                Range()) {
                if (!listed && fighter->isAlive && OnScreen(*fighter))
                    ActorsInRange.emplace_back(fighter);
            } else if (listed) {
                std::erase(ActorsInRange, fighter);
            }
            ++i;
        }
        for (int k = 0; k < kScanEndOfFrames; ++k) co_await WaitForEndOfFrame();
        co_await NextFrame();
    }
}

Routine LightingController::ILookForAttack() {
    for (;;) {
        // Destroyed fighters must go before Aim, which dereferences the listed ones unchecked;
        // nothing suspends between the two steps.
        std::erase_if(ActorsInRange, [](const Ref<game::Actor>& fighter) { return !fighter; });
        if (ActorsInRange.empty()) {
            co_await NextFrame();
            continue;
        }
        Aim();
        co_await WaitForSeconds(kAimSeconds);
        Strike();
        co_await WaitForSeconds(kRestSeconds);
        co_await NextFrame();
    }
}

void LightingController::Aim() {
    aiming_ = true;
    SetCarrierWalking(false);
    const std::size_t n = std::min(LighteningObject.size(), ActorsInRange.size());
    for (std::size_t i = 0; i < n; ++i)
        if (LighteningObject[i]) LighteningObject[i]->Aim(ActorsInRange[i]->transform());
}

void LightingController::Strike() {
    aiming_ = false;
    // The carrier is released before the checks below, so a strike that comes to nothing still
    // ends the halt.
    SetCarrierWalking(true);
    const game::Actor* carrier = Actor.Get();
    if (carrier == nullptr || !carrier->isAlive) return;
    // As many strikes as there are both bolts and targets; bolt i serves the fighter listed i-th.
    const std::size_t n = std::min(LighteningObject.size(), ActorsInRange.size());
    // With 3 bolts and 5 listed fighters n is 3, and the last two are spared this cycle. A dead
    // fighter among the first n leaves its bolt idle; the bolt is not passed on.
    for (std::size_t i = 0; i < n; ++i) {
        game::Actor* fighter = ActorsInRange[i].Get();
        game::LighteningObject* bolt = LighteningObject[i].Get();
        if (fighter == nullptr || !fighter->isAlive || bolt == nullptr) continue;
        // The scan may have shifted the list since Aim, so the bolt is aimed again; otherwise it
        // could land on one fighter while the damage goes to another.
        bolt->Aim(fighter->transform());
        bolt->Fire();
        fighter->GetDamage(false, false, true);
    }
}

void LightingController::SetCarrierWalking(bool on) const {
    auto* enemy = dynamic_cast<Enemy*>(Actor.Get());
    if (enemy == nullptr || !enemy->agent) return;
    // Switching on is refused for a dead enemy, so Strike and OnDisable can ask for it without
    // checking.
    enemy->agent->SetEnabled(on && enemy->isAlive);
}

}  // namespace game
