#include "autoplay/auto_player.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/actors/revive/revive_controlle.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "arena/pickups/collectable.h"
#include "common/cohort_flags.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "meta/city/city_manager.h"
#include "meta/hud/ui_manager.h"
#include "meta/menu/main_menu_ui_manager.h"
#include "meta/rewards/button_lose_it_skin.h"
#include "meta/rewards/button_next_level.h"
#include "meta/rewards/end_card_item.h"
#include "meta/rewards/end_card_item_selection.h"
#include "shell/button_base.h"
#include "tournament/button_popup_close.h"
#include "tournament/leader_board_system.h"
#include "tournament/m_tournament.h"

namespace autoplay {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Whether `at` lies inside the circle drawn by the trigger `circle` on the ground.
bool InsideCircle(const Vector3& at, const engine::SphereCollider& circle) {
    Vector3 offset = at - circle.transform()->position();
    offset.y = 0.f;
    return offset.magnitude() < circle.radius() * circle.transform()->lossyScale().x;
}

/// True when `at` lies inside the attack circle of a living enemy's castle: its archers shoot
/// whoever stands there.
bool UnderHostileArchers(const game::Level& level, const Vector3& at) {
    for (const auto& enemy : level.Enemies) {
        if (!enemy || !enemy->isAlive) continue;
        for (const auto& castle : enemy->Castles) {
            const engine::SphereCollider* circle = castle ? castle->ActiveCollider.Get() : nullptr;
            if (circle != nullptr && InsideCircle(at, *circle)) return true;
        }
    }
    return false;
}

/// The ground brick nearest to `from`, a brick under hostile archers counting as farther away.
const game::Block* NearestBrick(const game::Level& level, const Vector3& from) {
    const int stones = engine::LayerMask::NameToLayer("Stones");
    const game::Block* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& brick : level.ActiveBlocks) {
        // Bricks on other layers are passed over, as they are not lying free to be picked up.
        if (!brick || brick->gameObject()->layer != stones) continue;
        const float distance = Vector3::Distance(from, brick->position());
        // The archer penalty only adds to the distance, so a brick that loses without it can be
        // dropped before the costlier checks.
        if (distance >= bestDistance) continue;
        const auto* block = brick->GetComponent<game::Block>();
        if (block == nullptr || !block->collider || !block->collider->enabled()) continue;
        const float cost = UnderHostileArchers(level, brick->position())
                               ? distance + AutoPlayer::kArcherDetour
                               : distance;
        if (cost < bestDistance) {
            best = block;
            // This keeps the cost, penalty included: with a penalty of 10, a brick 4 away under
            // archers counts as 14 and loses to a free one at 12.
            bestDistance = cost;
        }
    }
    return best;
}

/// The hero's ballista while it still wants bricks: open and unbuilt, or built and low on
/// ammunition; otherwise nullptr.
const game::Balista* OpenBallista(const game::Hero& hero) {
    const game::Castle* home = hero.Castles.empty() ? nullptr : hero.Castles[0].Get();
    const game::Balista* ballista = home != nullptr ? home->Balista.Get() : nullptr;
    if (ballista == nullptr || !ballista->isInitialized || !ballista->DropCollider ||
        !ballista->gameObject()->activeInHierarchy() || ballista->ActorBelong.Get() != &hero)
        return nullptr;
    return !ballista->isActiveted || ballista->StackCount < AutoPlayer::kBallistaAmmo ? ballista
                                                                                      : nullptr;
}

/// The nearest castle standing neutral, or nullptr.
const game::Castle* NearestNeutral(const game::Level& level, const Vector3& from) {
    const game::Castle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& castle : level.NeutralizedCastles) {
        if (!castle || !castle->Dropcollider) continue;
        const float distance = Vector3::Distance(from, castle->transform()->position());
        if (distance < bestDistance) {
            best = castle.Get();
            bestDistance = distance;
        }
    }
    return best;
}

/// The living enemy to hunt: the nearest, a weakened one counting as nearer.
const game::Enemy* NearestEnemy(const game::Level& level, const Vector3& from) {
    const game::Enemy* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const auto& enemy : level.Enemies) {
        if (!enemy || !enemy->isAlive) continue;
        // Health is converted to distance. With a weight of 0.1, an enemy 10 away with 100 health
        // costs 20 and loses to one 15 away with 20 health, which costs 17.
        const float cost = Vector3::Distance(from, enemy->transform()->position()) +
                           enemy->CurrentHealth * AutoPlayer::kHealthWeight;
        if (cost < bestCost) {
            best = enemy.Get();
            bestCost = cost;
        }
    }
    return best;
}

/// Whether a pick-up of `type` is worth a detour for `hero`.
bool Wanted(const game::Hero& hero, game::Collectabletype type) {
    switch (type) {
        case game::Collectabletype::Health:
            // With a maximum of 200, a hero at 119 goes for health and one at 125 does not.
            return hero.CurrentHealth < 0.6f * static_cast<float>(hero._MaxHealth);
        case game::Collectabletype::SpeedUp:
        case game::Collectabletype::Shield:
        case game::Collectabletype::Adder:
        case game::Collectabletype::Magnet:
        case game::Collectabletype::Cloud:
        case game::Collectabletype::Meteor:
            return true;
        case game::Collectabletype::Double:
            // Wanted only while bricks are carried.
            return !hero.BackStack.empty();
        default:
            return false;
    }
}

bool EnemyTargeted(const game::Hero& hero) {
    // The target may be something other than an enemy; the cast then gives null. A true result
    // therefore also proves that `Targeted` is set, which `Decide` relies on.
    const auto* enemy = dynamic_cast<const game::Enemy*>(hero.Targeted.Get());
    return enemy != nullptr && enemy->isAlive;
}

/// A shown, enabled UI button.
bool Pressable(const engine::Component* widget) {
    if (widget == nullptr || !widget->gameObject()->activeInHierarchy()) return false;
    // `Centre` casts the transform to `RectTransform` unchecked, so a widget without one must be
    // refused here.
    if (dynamic_cast<const engine::RectTransform*>(widget->transform()) == nullptr) return false;
    if (const auto* button = dynamic_cast<const engine::Button*>(widget))
        return button->interactable();
    if (const auto* button = dynamic_cast<const game::ButtonBase*>(widget)) return button->Enable;
    // Widgets that are neither button type have no enabled flag to ask; being shown is enough.
    return true;
}

template <typename T>
const engine::Component* First(const engine::Ref<T>& widget) {
    // Null stands for "not pressable now", which lets the callers try candidates in order of
    // preference.
    return Pressable(widget.Get()) ? widget.Get() : nullptr;
}

template <typename T>
const engine::Component* FirstPageButton() {
    for (const T* page : engine::FindObjectsOfType<T>())
        if (Pressable(page->CurrentButton.Get())) return page->CurrentButton.Get();
    return nullptr;
}

const engine::Component* CardScreenButton() {
    for (const auto* screen : engine::FindObjectsOfType<game::EndCardItemSelection>()) {
        // The way on comes first, then taking the item, and a card only when neither can be
        // pressed.
        if (const auto* next = First(screen->ContinueButton)) return next;
        if (const auto* take = First(screen->GetItemButton)) return take;
        for (const auto& card : screen->EndCardItems)
            if (card && Pressable(card->CardButton.Get())) return card->CardButton.Get();
    }
    return nullptr;
}

const engine::Component* EndScreenButton() {
    const game::UIManager* ui = game::UIManager::singleton.Get();
    if (ui == nullptr) return nullptr;
    // The time-up screen shows one of its two buttons: the way on for a leading hero, the menu
    // otherwise.
    for (const auto* button : {First(ui->RetryButton), First(ui->TımeIsUpWinButton),
                               First(ui->TımeIsUpRetryButton), First(ui->NextButton)})
        if (button != nullptr) return button;
    // The leader board is tried last, once none of the end screen's own buttons can be pressed.
    if (const auto* board = ui->LeaderBoardSystem.Get()) return First(board->button);
    return nullptr;
}

/// The tournament invitation's "later" button while the invitation covers the menu.
const engine::Component* InvitationButton() {
    const game::M_Tournament* tournament = game::M_Tournament::I();
    if (tournament == nullptr || !tournament->popupIsOpen || !tournament->PopupContainer)
        return nullptr;
    for (const auto* later : engine::FindObjectsOfType<game::ButtonPopupClose>())
        if (later->transform()->IsChildOf(tournament->PopupContainer.Get()) &&
            Pressable(later->CurrentButton.Get()))
            return later->CurrentButton.Get();
    return nullptr;
}

const engine::Component* MenuButton() {
    // While the invitation covers the menu its button must go first, since a tap on the play
    // button would land on the cover.
    if (const auto* later = InvitationButton()) return later;
    for (const auto* city : engine::FindObjectsOfType<game::CityManager>()) {
        if (const auto* play = First(city->PlayButton)) return play;
        if (const auto* upgrade = First(city->Upgradebutton)) return upgrade;
    }
    // Another tab (the map opens by itself at some levels) hides the city and its play button.
    const game::MainMenuUIManager* menu = game::MainMenuUIManager::Instance.Get();
    // With the base tab already selected there is no tab to switch to, so nothing is tapped.
    if (menu == nullptr || menu->ButtonSelected == menu->BaseButton) return nullptr;
    return First(menu->BaseButton);
}

/// The button that moves the game on from what is shown, the no-video way.
const engine::Component* LeadingButton() {
    // The order matters where screens overlap: the revive offer blocks a match in progress, reward
    // pages come before the end screen's buttons, and the menu is the last resort.
    if (const auto* revive = game::ReviveControlle::singleton.Get())
        if (const auto* decline = First(revive->DeclineButton)) return decline;
    if (const auto* skip = FirstPageButton<game::ButtonLoseItSkin>()) return skip;
    if (const auto* next = FirstPageButton<game::ButtonNextLevel>()) return next;
    if (const auto* card = CardScreenButton()) return card;
    if (const auto* end = EndScreenButton()) return end;
    return MenuButton();
}

Vector2 Centre(const engine::Component& widget) {
    Vector3 corners[4];
    static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

}  // namespace

AutoPlayer* AutoPlayer::Create(int matchesToPlay) {
    engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
    // The player must outlive scene changes, or its match count and stall clock would be lost
    // between matches.
    engine::DontDestroyOnLoad(object);
    auto* player = object->AddComponent<AutoPlayer>();
    // Zero or less sets no limit: `Update` compares the count only when this is positive.
    player->matchesToPlay = matchesToPlay;
    return player;
}

void AutoPlayer::Awake() {
    engine::Input::SetSource(&script_);
}

void AutoPlayer::OnDestroy() {
    // The input system holds a pointer to the member `script_`, so it has to be detached before
    // this object goes.
    engine::Input::SetSource(nullptr);
}

Vector2 AutoPlayer::PressPoint() const {
    // On a 1080 by 1920 screen the finger lands at (540, 576).
    return {0.5f * static_cast<float>(engine::Screen::width()),
            0.3f * static_cast<float>(engine::Screen::height())};
}

// Keeps the finger down and moves it only when the wanted deflection changes. `shown_` is the
// deflection last sent, measured from the press point.
void AutoPlayer::Hold(Vector2 deflection) {
    const Vector2 at = PressPoint() + deflection;
    // The stick centres where the finger lands, so the push comes a frame after the press.
    int delay = 0;
    if (!held_) {
        script_.Press(PressPoint());
        held_ = true;
        // A fresh press sits at the stick's centre, so an old deflection must not suppress the
        // first push.
        shown_ = Vector2{};
        delay = 1;
    }
    // Changes under one pixel are not sent; a zero deflection right after the press therefore
    // stays a plain press.
    if (Vector2::Distance(at, PressPoint() + shown_) < 1.f) return;
    script_.Move(at, delay);
    shown_ = deflection;
}

void AutoPlayer::Lift() {
    if (!held_) return;
    script_.Release();
    held_ = false;
}

bool AutoPlayer::Decide(const game::Hero& hero, Vector3& goal) const {
    const int carried = static_cast<int>(hero.BackStack.size());
    const Vector3 here = hero.transform()->position();
    const game::Level* level = hero.level.Get();
    if (level == nullptr) return false;
    const bool throws = game::CohortFlags::IsOn(game::AB::ShootingBricks);
    const game::Enemy* prey = NearestEnemy(*level, here);
    const float near = kThrowMinDistance;
    const game::Castle* home = hero.Castles.empty() ? nullptr : hero.Castles[0].Get();
    // A full stack is worth more poured at home than thrown.
    const bool full = carried >= kFillStack && home != nullptr;
    // A far throw flies long enough for the enemy to step aside, and a brick leaves the hand
    // ahead of the hero, so one at arm's length flies past: throw from between.
    if (throws && !full && EnemyTargeted(hero) && carried > kThrowReserve) {
        const float distance = Vector3::Distance(here, hero.Targeted->transform()->position());
        if (distance >= near && distance <= kThrowDistance) return false;
    }
    const game::Balista* ballista = OpenBallista(hero);
    // The ballista takes bricks only from a hero standing still in its circle: lift the finger.
    if (ballista != nullptr && carried > 0 && InsideCircle(here, *ballista->DropCollider))
        return false;
    // Its circle lies beside the castle's: heading there, do not stop to pour at home.
    if (ballista != nullptr &&
        (carried >= kBallistaStack || (carried > 0 && !ballista->isActiveted))) {
        goal = ballista->DropCollider->transform()->position();
        return true;
    }
    // Standing in a drop circle the castle pours; stay until the stack is down to what the
    // next errand needs.
    const int keep = throws && prey != nullptr ? kHuntStack : 0;
    if (home != nullptr && carried > keep && hero.IsInsideDropCircle(*home)) {
        goal = here;
        return true;
    }
    const game::Castle* neutral = NearestNeutral(*level, here);
    if (neutral != nullptr && carried > 0 && hero.IsInsideDropCircle(*neutral)) {
        goal = here;
        return true;
    }
    if (const game::Collectable* pickUp = NearestPickUp(hero, here)) {
        goal = pickUp->transform()->position();
        return true;
    }
    // Enemies standing under their castle's archers are left alone when running into them.
    const bool preyInReach =
        prey != nullptr && !UnderHostileArchers(*level, prey->transform()->position());
    // The lightning cloud strikes the fighters near its carrier.
    if (hero.isCloudBuffed && preyInReach) {
        goal = prey->transform()->position();
        return true;
    }
    if (neutral != nullptr && carried >= kCaptureStack) {
        goal = neutral->Dropcollider->transform()->position();
        return true;
    }
    const game::Block* brick = NearestBrick(*level, here);
    if (home != nullptr && home->Dropcollider && (full || (carried > keep && brick == nullptr))) {
        // An open ballista wanting bricks takes what little there is before the castle does.
        const bool toBallista = ballista != nullptr && !full;
        goal = (toBallista ? ballista->DropCollider->transform() : home->Dropcollider->transform())
                   ->position();
        return true;
    }
    // With enough bricks to wear an enemy down, close in on the nearest one, keeping a throw's
    // length away: a match is won by knocking the enemies out before the clock runs down.
    if (throws && prey != nullptr && carried >= kHuntStack) {
        const Vector3 at = prey->transform()->position();
        goal = Vector3::Distance(here, at) >= near ? at : here + (here - at);
        return true;
    }
    if (brick != nullptr) {
        goal = brick->transform()->position();
        return true;
    }
    // Nothing to pick up: running into an enemy knocks its bricks off; else wait under our own
    // archers.
    if (preyInReach)
        goal = prey->transform()->position();
    else
        goal = home != nullptr && home->Dropcollider ? home->Dropcollider->transform()->position()
                                                     : here;
    return true;
}

const game::Collectable* AutoPlayer::NearestPickUp(const game::Hero& hero,
                                                   const Vector3& from) const {
    const game::Collectable* best = nullptr;
    // Starting from the detour limit instead of infinity rejects pick-ups at that distance or
    // farther.
    float bestDistance = kPickUpDetour;
    for (const auto& pickUp : pickUps_) {
        // The list can be a scan old, so an entry may since have gone or become inactive.
        if (!pickUp || !pickUp->isactive || !Wanted(hero, pickUp->Ctype)) continue;
        const float distance = Vector3::Distance(from, pickUp->transform()->position());
        if (distance < bestDistance) {
            best = pickUp.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void AutoPlayer::ScanPickUps() {
    sinceScan_ += engine::Time::deltaTime();
    if (sinceScan_ < kScanInterval) return;
    sinceScan_ = 0.f;
    // The shown pick-ups in scene order, as a scene-wide search lists them: among pick-ups at the
    // same distance the first one wins.
    pickUps_.clear();
    for (game::Collectable* pickUp : game::Collectable::All()) {
        const engine::GameObject* object = pickUp->gameObject();
        if (!object->IsDestroying() && object->activeInHierarchy()) pickUps_.emplace_back(pickUp);
    }
    std::stable_sort(pickUps_.begin(), pickUps_.end(), [](const auto& a, const auto& b) {
        return a->gameObject()->storeIndex() < b->gameObject()->storeIndex();
    });
}

void AutoPlayer::LeadOn() {
    // Unscaled time, because the revive video holds the time scale at 0 and taps must still come
    // due.
    sinceTap_ += engine::Time::unscaledDeltaTime();
    if (sinceTap_ < kTapInterval) return;
    if (const engine::Component* button = LeadingButton()) {
        script_.Click(Centre(*button));
        // The wait restarts only after a tap. When no button is found, the search repeats each
        // frame and a newly shown button is tapped at once.
        sinceTap_ = 0.f;
    }
}

// Arms the stall watch and restarts its clock; a limit of zero or less turns it off.
void AutoPlayer::WatchForStalls(float seconds, std::function<void()> onStall) {
    stallSeconds_ = seconds;
    sinceEnd_ = 0.f;
    onStall_ = std::move(onStall);
}

bool AutoPlayer::Stalled() {
    // Once stalled, the player stays stalled: the error and the callback come once, and `Update`
    // does nothing more.
    if (stalled_) return true;
    sinceEnd_ += engine::Time::unscaledDeltaTime();
    if (stallSeconds_ <= 0.f || sinceEnd_ < stallSeconds_) return false;
    stalled_ = true;
    engine::Debug::LogError(
        "Driver stalled => no match ended for " + std::to_string(static_cast<int>(stallSeconds_)) +
        " s of game time; the run ends after " + std::to_string(matchesEnded_) + " matches");
    if (onStall_) onStall_();
    engine::Engine::Instance().RequestQuit();
    return true;
}

void AutoPlayer::Update() {
    if (Stalled()) return;
    game::GameManager* manager = game::GameManager::Singleton();
    game::Hero* hero = game::Hero::Singleton();
    if (manager != nullptr && manager->GameEnd) {
        Lift();
        // Each match's manager ends once, however often it is met again while its scene goes.
        if (endedMatch_.Get() != manager) {
            ++matchesEnded_;
            endedMatch_ = manager;
            sinceEnd_ = 0.f;
        }
        endedFor_ += engine::Time::unscaledDeltaTime();
        if (matchesToPlay > 0 && matchesEnded_ >= matchesToPlay) {
            if (endedFor_ >= kQuitDelay) engine::Engine::Instance().RequestQuit();
            return;
        }
        LeadOn();
        return;
    }
    endedFor_ = 0.f;
    if (manager == nullptr) {
        Lift();
        LeadOn();
        return;
    }
    if (!manager->isStarted || hero == nullptr || !hero->isAlive) {
        Lift();
        // A fallen hero's revive screen waits for its answer.
        if (hero != nullptr && !hero->isAlive) LeadOn();
        return;
    }
    ScanPickUps();
    Vector3 goal;
    if (!Decide(*hero, goal)) {
        // A hero standing still from the kick-off has never felt a finger come up: tap once, so
        // it throws (and stands for the ballista) as after any lift.
        if (!held_ && !hero->isAttack && script_.Idle()) script_.Click(PressPoint());
        Lift();
        return;
    }
    Vector3 to = goal - hero->transform()->position();
    to.y = 0.f;
    // Stick up is world +z, right is +x; within a hand's breadth the stick rests in its dead zone.
    const Vector2 flat{to.x, to.z};
    if (flat.magnitude() < 0.3f) {
        Hold(Vector2{});
        return;
    }
    Hold(Steer(flat.normalized(), hero->transform()->position()) * kPushPixels);
}

Vector2 AutoPlayer::Steer(Vector2 toward, const Vector3& at) {
    const float dt = engine::Time::deltaTime();
    if (sideStep_ > 0.f) {
        sideStep_ -= dt;
        return {-toward.y * sideSign_, toward.x * sideSign_};
    }
    // Pushing against a wall or an obstacle leaves the hero in place: step aside for a moment,
    // one way then the other, as a player would walk round it.
    sinceMoved_ += dt;
    if (Vector3::Distance(at, lastMoved_) > kStuckMetres) {
        lastMoved_ = at;
        sinceMoved_ = 0.f;
    } else if (sinceMoved_ > kStuckSeconds) {
        sinceMoved_ = 0.f;
        sideStep_ = kSideStepSeconds;
        sideSign_ = -sideSign_;
    }
    return toward;
}

}  // namespace autoplay
