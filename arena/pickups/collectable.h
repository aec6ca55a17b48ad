// Collectable: a power-up pick-up lying in the arena. A fighter whose hit box touches it while it
// is active (`isactive`) gets its effect (`Ctype`) and the pick-up bursts (`BlowUp`): it raises
// `OnBlow` for the spawner, shrinks away in 0.2 s and is destroyed. A pick-up bursts once; later
// calls do nothing. Every pick-up taken is logged as "Power-up <kind> taken by <fighter>".
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "arena/pickups/i_collect_notifier.h"
#include "common/collectabletype.h"
#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class Actor;

class Collectable : public MonoBehaviour, public ICollectNotifier {
public:
    static constexpr float kShrinkSeconds = 0.2f;

    Collectabletype Ctype = Collectabletype::Health;
    /// The spawner's hook; cleared whenever the pick-up is enabled.
    Event<> OnBlow;
    /// False while the pick-up shrinks away (and while a question pad holds it).
    bool isactive = true;
    Event<Actor*> _OnCollect;

    Collectable();
    ~Collectable() override;

    /// Every pick-up that exists, active or not, in the order they were made: the match
    /// driver's view of the arena without a scene-wide search.
    static const std::vector<Collectable*>& All();

    Transform* transform() const override { return MonoBehaviour::transform(); }
    Event<Actor*>& OnCollect() override { return _OnCollect; }

    void OnEnable() override;

    /// `ACTOR` took the pick-up (its effect is the caller's): the spawner's hook, the shrink and
    /// the destruction, then `OnCollect`. Only the first call acts.
    void BlowUp(Actor* ACTOR);
    /// Inactive, shrinks to nothing in 0.2 s, then `then` (when the pick-up still exists) and the
    /// object is destroyed.
    void ShrinkAway(std::function<void()> then = {});
    /// True once the pick-up has been taken.
    bool Taken() const { return taken_; }

    /// The contact rule of the fighters: a collider that is not an arrow and not a brick in flight
    /// and carries an active pick-up gives `fighter` its effect and bursts it. True when it did.
    static bool TryTake(Actor& fighter, Collider* other);
    /// The kind's name as the logs and cards show it ("Health", "SpeedUp", ...).
    static std::string_view Name(Collectabletype type);

private:
    bool taken_ = false;
};

}  // namespace game
