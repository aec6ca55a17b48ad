// Archer: a figure on a castle's level model that covers the castle's attack circle with its bow.
// Each change of the circle's list of fighters re-draws its target at random; it turns toward the
// target and, through its shooting clip's events, draws, looses and puts back arrows. It is dressed
// for the castle's owner (the hero while the castle has none): the owner's colour on the body and
// the cap, the owner's costume skin and the owner's hat ("Ahat_" n) instead of the cap; rivals
// dress up only from the saved level on which they wear costumes themselves.
#pragma once

#include "arena/actors/i_damageable.h"
#include "arena/castles/castle.h"
#include "common/prelude.h"
#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"

namespace game {

class Actor;
class BowWeapon;

class Archer : public MonoBehaviour {
public:
    static constexpr float kTurnRate = 20.f;
    /// The hero's costumes from here on are characters, which archers do not wear.
    static constexpr int kHeroSkinLimit = 12;

    /// Bools "Fire" (the shooting loop) and "dance" (a won match).
    Ref<Animator> animator;
    Ref<BowWeapon> weapon;
    Ref<IDamageable> TargetedEnemy;
    /// The body: material 0 takes the owner's colour, material 1 (when there is one) the skin.
    Ref<MeshRenderer> skin;
    Ref<MeshRenderer> quivierMesh;
    Vector3 LastTargetPos;
    Vector3 LastTargetForward;
    /// The hat holder; its parent carries the plain cap.
    Ref<Transform> Hatrig;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// A fighter of the castle's attack circle drawn at random; an empty circle keeps the target.
    void ReassignEnemy();
    /// The fighter of the attack circle nearest to the archer, also kept as the target.
    IDamageable* ReassignClosestEnemy();
    /// Dresses the archer for its castle's owner.
    void SetCostumeAndHat();
    /// Takes the hat off (a hat still loading is dropped when it arrives) and hides the cap.
    void RemoveHat();
    /// Clip events.
    void ArrowAnimEvent();
    void DrawArrowFake();
    void PlaceBackArrow();

    /// The castle the bow covers, or nullptr.
    Castle* castle() const;

private:
    Actor* Dresser() const;
    bool TargetInRange() const;
    void PutOnSkin(int n);
    void PutOnHat(const Actor& owner);
    /// The plain cap: the renderer on the hat holder's parent.
    MeshRenderer* Cap() const;
    void ShowCap(const Color& color);
    void HideCap();
    void FaceTarget(const Vector3& position);

    /// The castle whose list this archer listens to while enabled.
    Ref<Castle> listened_;
    /// Counts dressings, so a hat that finishes loading after a newer one is dropped.
    int dressing_ = 0;
};

}  // namespace game
