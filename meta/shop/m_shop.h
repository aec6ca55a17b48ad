// M_Shop: the cosmetics shop on the scene object "M_Shop", reachable from every scene. For now it
// carries the skin-unlock page that scene changes close.
#pragma once

#include "common/i_shop.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "meta/rewards/unlock_system.h"

namespace game {

class M_Shop : public MonoBehaviour, public IShop {
public:
    Ref<game::UnlockSystem> UnlockSystem;

    /// The shop, found by the object's name when none is registered.
    static M_Shop* I();
    void Awake() override;

    bool IsShown = false;
    /// Shows the shop page over the menu.
    void Open();
    /// Hides the shop page; when it was shown the menu goes back to its Base tab.
    void Close();

    void SetShopActive(bool active) override { gameObject()->SetActive(active); }
    void CloseUnlockPage() override {
        if (UnlockSystem) UnlockSystem->Close();
    }

private:
    static inline SingletonSlot<M_Shop> instance_;
};

}  // namespace game
