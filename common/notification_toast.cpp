/*
 * Spawns a toast and passes the text to a ShopNotification on its root, or else to the first Text
 * found under it.
 */
#include "common/notification_toast.h"

#include "common/shop_notification.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/ui/text.h"

namespace game {

engine::GameObject* NotificationToast::Play(const engine::Prefab& prefab, engine::Transform* parent,
                                            const std::string& text) {
    if (!prefab) return nullptr;
    engine::GameObject* toast = engine::Instantiate(prefab, parent);
    if (toast == nullptr) return nullptr;
    if (auto* notification = toast->GetComponent<ShopNotification>()) {
        notification->Play(text);
        // Returning here keeps the timed Destroy below off a toast that runs its own tweens.
        return toast;
    }
    if (auto* label = toast->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    engine::Destroy(toast, kSeconds);
    return toast;
}

}  // namespace game
