/*
 * Turns a castle's brick count into its level, model, rings, bar and ballista, and tracks which
 * fighters stand in its attack circle. Poured bricks and damage both change StackCount, then call
 * calculate, which derives castleIndex and the displays, and then EnableCastle, which swaps the
 * model if that index differs from previousCastleIndex. The order matters, because EnableCastle
 * relies on the index just computed. While a swap runs, StateChanging refuses both bricks and
 * damage. An owner's death takes the same path through TurnNeutral, which lists the castle as
 * neutral in the level.
 */
#include "arena/castles/castle.h"

#include <algorithm>
#include <string>

#include "arena/actors/actor.h"
#include "arena/actors/enemy.h"
#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/hero.h"
#include "arena/actors/pour_step.h"
#include "arena/camera_input/camera_manager.h"
#include "arena/castles/archer.h"
#include "arena/castles/balista.h"
#include "arena/castles/circle_shape.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/match/particle_manager.h"
#include "arena/match/upgrade_interstitial.h"
#include "arena/pickups/block.h"
#include "arena/pickups/collectable.h"
#include "common/cohort_flags.h"
#include "common/particle_type.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_groups.h"
#include "shell/converter.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// From the second row on, floor plus barMaximum equals the next row's floor, such as 70 + 50 =
// 120, so a bar is full just where the next level begins. Floors must rise from row to row,
// because IndexFor stops at the first one not exceeded.
struct LevelRow {
    float floor;
    float barMaximum;
};

/// Each level's lower bound (exclusive) and bar maximum; level 6 has no upper bound.
constexpr std::array<LevelRow, Castle::kLevels> kLevelRows{
    {{-1e9f, 30.f}, {30.f, 40.f}, {70.f, 50.f}, {120.f, 60.f}, {180.f, 70.f}, {250.f, 80.f}}};
// Zero-based, so this is level four, held by counts above 120 and up to 180.
constexpr int kBalistaIndex = 3;

// A count equal to a floor stays on the lower level: 30 gives index 0, 31 gives 1 and 100 gives 2.
// Negative counts give 0, and counts above 250 stay at 5.
int IndexFor(float count) {
    int index = 0;
    while (index + 1 < Castle::kLevels && count > kLevelRows[index + 1].floor) ++index;
    return index;
}

int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

// Works on each axis separately, so the result may mix both inputs.
Vector3 Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace

void Castle::Awake() {
    indicator = nullptr;
    level = Level::Singleton();
    GameManager = GameManager::Singleton();
    // Recorded before play can rescale a model; OnChangeCastle returns a neutral castle's model to
    // this size.
    for (int i = 0; i < kLevels; ++i)
        if (Transform* model = Model(i)) lossyScales[i] = model->lossyScale();
    // The lower limit that GrowTopCircle keeps to when damage shrinks the circle.
    if (Transform* top = Model(kLevels - 1); top != nullptr && top->childCount() > 0)
        topCircleScale_ = top->GetChild(0)->lossyScale();
    if (game::GameManager* manager = GameManager.Get())
        manager->OnGameStart.Add(this, &Castle::KickOff);
    if (OverrideBlockValues) {
        HeroBlockValue = OverrideHeroBlockValue;
        EnemyBlockValue = OverrideEnemyBlockValue;
    }
}

void Castle::OnDestroy() {
    // The subscription made in Awake must not outlive the castle.
    if (game::GameManager* manager = GameManager.Get())
        manager->OnGameStart.Remove(this, &Castle::KickOff);
}

void Castle::KickOff() {
    // A castle without an owner starts no intake at the kick-off.
    if (ActorBelong) StartIntake();
    if (dynamic_cast<Hero*>(ActorBelong.Get()) == nullptr || SavedLevel() != 1 ||
        !CohortFlags::IsOn(AB::Update))
        return;
    // The tutorial level itself has none: only once it is won.
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0) return;
    if (auto* pickUp = GetComponentInChildren<Collectable>(true))
        pickUp->gameObject()->SetActive(true);
}

// Shown at most once per castle while the pointer exists, and only in the tutorial cohort, from
// saved level 2 on, until "FirstCastle" is saved as non-zero.
void Castle::ShowRebuildHint() {
    if (indicator || !CohortFlags::IsOn(AB::Tutorial) ||
        PlayerPrefs::GetInt("FirstCastle", 0) != 0 || SavedLevel() < 2)
        return;
    ParticleManager* effects = ParticleManager::Singleton();
    if (effects == nullptr) return;
    indicator = effects->SpawnParticle(ParticleType::Indicator,
                                       transform()->position() + Vector3::up * kIndicatorLift,
                                       Quaternion::identity, transform());
    if (indicator) indicator->transform()->SetLocalScale(kIndicatorScale);
}

// The flag prevents a second loop, which would take bricks twice as fast. ILookForPoorDown hands
// its address to the shared intake step.
void Castle::StartIntake() {
    if (!intakeRunning_) StartCoroutine(ILookForPoorDown());
}

bool Castle::OwnerAlive() const {
    return ActorBelong && ActorBelong->isAlive;
}

// Neutral means being listed in the level, whatever ActorBelong holds; without a level the answer
// is false.
bool Castle::IsNeutral() const {
    return level && std::find(level->NeutralizedCastles.begin(), level->NeutralizedCastles.end(),
                              this) != level->NeutralizedCastles.end();
}

// Models are found by child position, so the level models must stay the first children, in level
// order. Bricks poured into the castle are parented to the same transform. Callers have to expect
// null.
Transform* Castle::Model(int index) const {
    return index >= 0 && index < transform()->childCount() ? transform()->GetChild(index) : nullptr;
}

Vector3 Castle::RingScaleFor(int index) const {
    Transform* model = Model(index);
    if (!visualSprite || model == nullptr || model->childCount() == 0) return nextsize;
    // The conversion may alter the sprite's own scale while measuring, so the scale is saved here
    // and put back; the visible ring changes only where a caller sets it. With no sprite or
    // circle, the previous nextsize is returned.
    const Vector3 kept = visualSprite->localScale();
    const Vector3 size =
        Converter::GetGloballocalScale(*visualSprite, model->GetChild(0)->lossyScale());
    visualSprite->SetLocalScale(kept);
    return size;
}

Routine Castle::ILookForPoorDown() {
    return PourStep::Intake(*this, &intakeRunning_);
}

Actor* Castle::PourOwner() const {
    return ActorBelong.Get();
}

// Refusing bricks during a swap keeps castleIndex from moving while the delayed call still has to
// read it.
bool Castle::ReadyToPour(const Actor& /*owner*/) const {
    return isActorInsideDropArea && !StateChanging;
}

void Castle::TakePouredBrick(Actor& owner) {
    // One brick can be worth several points, with separate values for the hero and other fighters,
    // so the count is not a number of bricks.
    StackCount += owner.IsHero() ? HeroBlockValue : EnemyBlockValue;
    TakeBrick(owner);
    calculate(false);
    EnableCastle(false);
}

void Castle::TakeBrick(Actor& owner) {
    Block* block = owner.PopBrick();
    if (block == nullptr) return;
    block->transform()->SetParent(transform());
    // An older tween would compete with the jump into the castle.
    block->KillTweens();
    block->tween = TransformTweens::Jump(block->transform(), transform()->position(),
                                         kPourJumpPower, 1, kPourJumpSeconds)
                       .OnComplete([brick = Ref<Block>(block)] {
                           if (brick) brick->ReturnToPool();
                       });
}

// Refreshes what depends on StackCount without swapping the model. ApplyLevelRow has to come
// before the ballista check, which reads castleIndex, and before the level sum, which reads the
// label it writes.
void Castle::calculate(bool isDamage) {
    if (StackCount > kGrowthStart) GrowTopCircle(isDamage);
    ApplyLevelRow();
    if (castleIndex == kBalistaIndex && Balista && !Balista->isInitialized) {
        // Activated first, because Initialize starts a routine on the ballista.
        Balista->gameObject()->SetActive(true);
        Balista->Initialize();
    }
    ReframeHeroCamera();
    WriteOwnerLevelSum();
    if (level) level->ReOrderLeaderBoard();
}

void Castle::ApplyLevelRow() {
    castleIndex = IndexFor(StackCount);
    const LevelRow& row = kLevelRows[castleIndex];
    const float shown = castleIndex == 0 ? StackCount : StackCount - row.floor;
    if (StackBar) StackBar->SetHealth(shown, row.barMaximum, castleIndex != kLevels - 1);
    if (lvl) lvl->SetText(std::to_string(castleIndex + 1));
}

// Moves the circle by one fixed step per call, however large the change in count was. The circle
// is the top model's first child, which also carries the attack collider at that level, so the
// attack range grows and shrinks with it.
void Castle::GrowTopCircle(bool isDamage) {
    Transform* model = Model(kLevels - 1);
    if (model == nullptr || model->childCount() == 0) return;
    Transform* circle = model->GetChild(0);
    const Vector3 step{kGrowthStep, kGrowthStep, kGrowthStep};
    // A long fight must not shrink the circle below its own level-6 size.
    const Vector3 scale =
        isDamage ? Max(circle->lossyScale() - step, topCircleScale_) : circle->lossyScale() + step;
    Converter::SetGlobalScale(*circle, scale);
    // Measured after the circle has its new scale, so the rings match it. They are set at once
    // here, without the tween used for a level change.
    nextsize = RingScaleFor(kLevels - 1);
    for (CircleShape* shape : {visualSpriteShape.Get(), visualSpriteShape2.Get()})
        if (shape != nullptr) shape->SetLocalScale(nextsize.x);
    if (visualSprite) visualSprite->SetLocalScale(nextsize);
}

void Castle::ReframeHeroCamera() const {
    const auto* hero = dynamic_cast<const Hero*>(ActorBelong.Get());
    // During the hero's meteor the camera distance is left alone.
    if (hero == nullptr || hero->MeteorActive) return;
    if (CameraManager* cameras = CameraManager::Singleton()) cameras->SetCameraDistance();
}

void Castle::WriteOwnerLevelSum() {
    Actor* owner = ActorBelong.Get();
    if (owner == nullptr || !owner->leaderBoardElements.LevelTmp) return;
    int sum = 0;
    // Adds up the labels, not the indices: castles labelled 3 and 2 give 5. Castles without a
    // label add nothing.
    for (const Ref<Castle>& castle : owner->Castles)
        if (castle && castle->lvl) sum += std::atoi(castle->lvl->text().c_str());
    owner->leaderBoardElements.LevelTmp->SetText(std::to_string(sum));
}

void Castle::PaintRing(const Color& first, const Color& second) {
    if (CircleShape* shape = visualSpriteShape.Get()) {
        shape->Color = first;
        shape->ApplyColor();
    }
    if (CircleShape* shape = visualSpriteShape2.Get()) {
        shape->Color = second;
        shape->ApplyColor();
        // Both outlines are tinted with the first ring's colour.
        if (shape->spriteShapeRenderer) shape->spriteShapeRenderer->color = first;
    }
}

void Castle::PaintRingAs(const Castle& model) {
    // Copies only when the other castle has both rings, so this one never takes half of a pair.
    if (model.visualSpriteShape && model.visualSpriteShape2)
        PaintRing(model.visualSpriteShape->Color, model.visualSpriteShape2->Color);
}

// Expects calculate to have set castleIndex. A living owner at an unchanged level ends the call
// here; without a living owner the level falls to the first and the change runs even if the index
// was already 0.
void Castle::EnableCastle(bool isdie) {
    if (!OwnerAlive())
        castleIndex = 0;
    else if (previousCastleIndex == castleIndex)
        return;
    if (Transform* shown = Model(previousCastleIndex))
        if (auto* animator = shown->GetComponent<Animator>()) animator->CrossFade("Change", 0.f);
    // Blocks pouring and damage until the swap is over.
    StateChanging = true;
    if (isdie) {
        TurnNeutral();
        return;
    }
    if (castleIndex > previousCastleIndex)
        Debug::Log(
            fmt::format("Castle level up => {} level {}", gameObject()->name, castleIndex + 1));
    // The old index is captured by value, because OnChangeCastle overwrites previousCastleIndex
    // long before this call fires. The old model is hidden before the new one is shown, so the
    // castle stays visible even when both are the same.
    Tweens::DelayedCall(
        kChangeSeconds,
        [self = Ref<Castle>(this), from = previousCastleIndex] {
            if (!self) return;
            if (Transform* old = self->Model(from)) old->gameObject()->SetActive(false);
            if (Transform* next = self->Model(self->castleIndex))
                next->gameObject()->SetActive(true);
            self->StateChanging = false;
        },
        false);
    // Set before OnChangeCastle starts, since that routine scales the sprite towards nextsize.
    nextsize = RingScaleFor(castleIndex);
    for (CircleShape* shape : {visualSpriteShape.Get(), visualSpriteShape2.Get()})
        if (shape != nullptr) shape->SetLocalScale(nextsize.x, kRingSeconds, Ease::Linear);
    StartCoroutine(OnChangeCastle());
}

void Castle::TurnNeutral() {
    ShowRebuildHint();
    StackCount = kNeutralCount;
    // Listed before OnChangeCastle starts, because that routine asks IsNeutral to decide whether
    // to restore the model's scale. The check avoids a second entry.
    if (level && !IsNeutral()) level->NeutralizedCastles.emplace_back(this);
    Tweens::DelayedCall(
        kChangeSeconds,
        [self = Ref<Castle>(this)] {
            if (!self) return;
            self->StateChanging = false;
            if (Transform* model = self->Model(self->castleIndex))
                model->gameObject()->SetActive(true);
        },
        false);
    // Hidden before OnChangeCastle shows the current model; a castle that dies at level one uses
    // the same model for both, and the reverse order would leave it hidden.
    if (Transform* old = Model(previousCastleIndex)) old->gameObject()->SetActive(false);
    if (Balista) Balista->gameObject()->SetActive(false);
    nextsize = RingScaleFor(0);
    for (CircleShape* shape : {visualSpriteShape.Get(), visualSpriteShape2.Get()})
        if (shape != nullptr) shape->SetLocalScale(nextsize.x, kRingSeconds, Ease::Linear);
    StartCoroutine(OnChangeCastle());
    // The bar starts empty, with the neutral count's sign flipped as its maximum.
    if (StackBar) StackBar->SetHealth(0.f, -kNeutralCount, true);
    if (auto* bar = GetComponentInChildren<HealthBarBehaviour>(true)) {
        const Color grey{0.5f, 0.5f, 0.5f, 1.f};
        // The same grey at both ends keeps the bar grey at any fill.
        const std::array colors{GradientColorKey{grey, 0.f}, GradientColorKey{grey, 1.f}};
        const std::array alphas{GradientAlphaKey{1.f, 0.f}, GradientAlphaKey{1.f, 1.f}};
        bar->gradient = Gradient(colors, alphas);
    }
    if (RebuildPopUp) RebuildPopUp->SetActive(true);
    if (lvl) lvl->SetText("1");
    Debug::Log("DEAD " + gameObject()->name);
}

// Makes the new model the current one: position of the bar, colliders, ring size, sound and
// archers. The new model appears at once, while EnableCastle hides the old one only after its
// delay.
Routine Castle::OnChangeCastle() {
    const bool neutral = IsNeutral();
    Transform* model = Model(castleIndex);
    if (neutral && model != nullptr) Converter::SetGlobalScale(*model, lossyScales[castleIndex]);
    // Each model's children have fixed places: 0 is the attack circle, 1 the drop circle and 2 the
    // point where the bar sits.
    if (StackBar && model != nullptr && model->childCount() > 2)
        StackBar->transform()->SetPosition(model->GetChild(2)->position());
    // Kept so that a rise can still be told from a fall after the field is overwritten below.
    const int p = previousCastleIndex;
    previousCastleIndex = castleIndex;
    if (model != nullptr && model->childCount() > 1) {
        // Both colliders belong to the current model, so pouring and attack ranges change with the
        // level.
        Dropcollider = model->GetChild(1)->GetComponent<SphereCollider>();
        ActiveCollider = model->GetChild(0)->GetComponent<SphereCollider>();
    }
    if (visualSprite) TransformTweens::Scale(visualSprite.Get(), nextsize, kRingSeconds);
    if (dynamic_cast<Hero*>(ActorBelong.Get()) != nullptr) {
        if (castleIndex > p) StartCoroutine(UpgradeFollowUp());
        if (AudioGroups* audio = AudioGroups::singleton.Get())
            audio->PlayCastleUpgrade(castleIndex);
    }
    if (model != nullptr) model->gameObject()->SetActive(true);
    // Done after the model is shown, because this search finds only active archers. DressArchersAs
    // switches them on again.
    if (!OwnerAlive())
        for (Archer* archer : Archers(false)) archer->gameObject()->SetActive(false);
    co_await WaitForSeconds(1.f);
    // The delayed call of the swap clears this too, so the earlier of the two ends the block.
    StateChanging = false;
}

Routine Castle::UpgradeFollowUp() {
    co_await WaitForSeconds(1.f);
    if (M_Events* events = M_Events::I()) events->UpgradesInGame(SavedLevel());
    // The upgrade event is still reported during an unfinished tutorial; only the camera watch and
    // the interstitial are left out.
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0) co_return;
    // Looked up again after the wait, because the castle may have another owner by now.
    if (auto* hero = dynamic_cast<Hero*>(ActorBelong.Get())) hero->CastleAddWatch = true;
    UpgradeInterstitial::Request();
}

bool Castle::HeldByHero() const {
    const Hero* hero = Hero::Singleton();
    // Goes by the hero's own list of castles, not by ActorBelong.
    return hero != nullptr &&
           std::find(hero->Castles.begin(), hero->Castles.end(), this) != hero->Castles.end();
}

void Castle::GetDamage(int damageget) {
    if (!OwnerAlive() || StateChanging || IsNeutral()) return;
    // Stops at 0: a count of 1 hit for 2 becomes 0. Damage alone does not make a castle neutral,
    // but it can cost a level: 31 hit for 2 gives 29 and drops from level two to one.
    StackCount = std::max(StackCount - static_cast<float>(damageget), 0.f);
    calculate(true);
    EnableCastle(false);
}

void Castle::Update() {
    ScanAttackCircle();
}

// Keeps DamageblesInRange to living fighters inside the circle other than the owner, and raises
// OnEnemiesChanged for each one added or removed.
void Castle::ScanAttackCircle() {
    if (!level || !ActiveCollider) return;
    const Vector3 centre = ActiveCollider->transform()->position();
    const float radius = ActiveCollider->radius() * ActiveCollider->transform()->lossyScale().x;
    for (const Ref<IDamageable>& entry : level->Damageable) {
        IDamageable* d = entry.Get();
        auto* fighter = d != nullptr ? d->AsActor() : nullptr;
        if (fighter == nullptr) continue;
        const auto listed = std::find(DamageblesInRange.begin(), DamageblesInRange.end(), d);
        const bool inside = Vector3::Distance(d->transform()->position(), centre) < radius;
        if (listed != DamageblesInRange.end()) {
            // Still a valid entry, so nothing changes and no event is raised. Leaving the circle,
            // dying or becoming the owner removes it.
            if (inside && fighter != ActorBelong.Get() && fighter->isAlive) continue;
            DamageblesInRange.erase(listed);
            OnEnemiesChanged.Invoke();
        } else if (inside && fighter != ActorBelong.Get() && fighter->isAlive) {
            DamageblesInRange.emplace_back(d);
            OnEnemiesChanged.Invoke();
        }
    }
}

std::vector<Archer*> Castle::Archers(bool includeInactive) const {
    std::vector<Archer*> archers;
    GetComponentsInChildren(archers, includeInactive);
    return archers;
}

bool Castle::HeldBy(const Actor& fighter) const {
    return std::find(fighter.Castles.begin(), fighter.Castles.end(), this) != fighter.Castles.end();
}

void Castle::DanceArchers() const {
    Transform* model = Model(castleIndex);
    if (model == nullptr) return;
    std::vector<Archer*> archers;
    // Searches only the current model, but includes archers that are switched off.
    model->GetComponentsInChildren(archers, true);
    for (Archer* archer : archers)
        if (archer->animator) archer->animator->SetBool("dance", true);
}

void Castle::DressArchersAs(const Castle* home) {
    const std::vector<Archer*> homeArchers =
        home != nullptr ? home->Archers(true) : std::vector<Archer*>{};
    // The first archer of the home castle serves as the pattern for all quivers. Without a home
    // castle or archers there, the quivers keep their materials.
    MeshRenderer* quiver = homeArchers.empty() ? nullptr : homeArchers.front()->quivierMesh.Get();
    for (Archer* archer : Archers(true)) {
        // A target chosen before the change of dress must not carry over.
        archer->TargetedEnemy = nullptr;
        // The old hat goes before the new costume and hat are put on.
        archer->RemoveHat();
        archer->SetCostumeAndHat();
        if (quiver != nullptr && archer->quivierMesh && archer->quivierMesh.Get() != quiver)
            archer->quivierMesh->SetSharedMaterials(quiver->sharedMaterials());
        archer->gameObject()->SetActive(true);
    }
}

void Castle::InitializeBalista() {
    // Sets only the flag, so calculate will not open the ballista; no building starts here.
    if (Balista) Balista->isInitialized = true;
}

void Castle::HideBalista() {
    if (Balista) Balista->gameObject()->SetActive(false);
}

bool Castle::FighterAtBalista() const {
    // The flag alternates from frame to frame while the owner stands there with bricks, so a
    // single false does not mean that the owner has left.
    return Balista && Balista->isActorInsideDropArea;
}

Transform* Castle::BalistaShortOf(int bricks) const {
    // Finishing the build lowers the count from 20 to 10, so asking for 20 right afterwards still
    // returns the ballista.
    return Balista && Balista->StackCount < bricks ? Balista->transform() : nullptr;
}

bool Castle::IsOnScreen() const {
    Transform* model = Model(castleIndex);
    auto* box = model != nullptr ? model->GetComponent<BoxCollider>() : nullptr;
    Camera* camera = Camera::main();
    if (box == nullptr || camera == nullptr) return false;
    const Vector3 half = box->size() * 0.5f;
    // The three low bits pick the signs of x, y and z: corner 5, binary 101, is +x, -y, +z. One
    // corner on screen is enough.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                             corner & 4 ? half.z : -half.z};
        if (Converter::OnScreen(*camera, transform()->TransformPoint(box->center() + offset)))
            return true;
    }
    return false;
}

IDamageable* Castle::SortListToClosestAngle(Transform* Reference) {
    // Entries whose object is gone are dropped first, because the comparison below dereferences
    // each one.
    std::erase_if(DamageblesInRange, [](const Ref<IDamageable>& d) { return !d; });
    // Sorts the member list itself. Equal angles keep their order, so the chosen target does not
    // flip between two fighters at the same angle.
    std::stable_sort(DamageblesInRange.begin(), DamageblesInRange.end(),
                     [Reference](const Ref<IDamageable>& a, const Ref<IDamageable>& b) {
                         return Converter::CalculateAngle(*Reference, a->transform()->position()) <
                                Converter::CalculateAngle(*Reference, b->transform()->position());
                     });
    return DamageblesInRange.empty() ? nullptr : DamageblesInRange.front().Get();
}

}  // namespace game
