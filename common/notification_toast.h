// NotificationToast: the short text toast the shop and the connectivity monitor play from the
// shop's toast template (a prefab with a Text somewhere under its root).
#pragma once

#include <string>

#include "engine/core/prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class NotificationToast {
public:
    static constexpr float kSeconds = 2.5f;

    /// Makes the toast under `parent` and shows `text` on it. A template with a ShopNotification
    /// plays its own pop, rise and fade; any other is removed after kSeconds of game time.
    /// nullptr when `prefab` is empty.
    static engine::GameObject* Play(const engine::Prefab& prefab, engine::Transform* parent,
                                    const std::string& text);
};

}  // namespace game
