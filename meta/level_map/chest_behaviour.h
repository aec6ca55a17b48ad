// ChestBehaviour: a reward chest on a map island. Locked while the saved level is below its
// island's number, openable once reached ("Chest" + n is 0), opened for good afterwards ("Chest" +
// n is 1, grey, open look). A press on a chest that can't open shakes it.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Image;
}

namespace game {

class ChestBehaviour : public MonoBehaviour, public IPointerClickHandler {
public:
    static constexpr float kFlySeconds = 0.25f;
    static inline const Color kOpenedTint{180.f / 255.f, 180.f / 255.f, 180.f / 255.f, 1.f};

    Ref<Image> renderer;
    Ref<GameObject> LockObject, arrow, ripple, ShineParticle, CoinParticle, OpenLid;

    void Initialize(int levelNumber);
    void Open();
    void OnPointerClick(const PointerEventData& eventData) override;

    int lvlNum() const { return lvlNum_; }
    bool isEnabled() const { return isEnabled_; }
    /// Back on its island, grey, with the coin sparkle for a coin reward.
    void SettleBack(bool coins);

private:
    bool isEnabled_ = false;
    int lvlNum_ = 0;
    Tween tween;
};

}  // namespace game
