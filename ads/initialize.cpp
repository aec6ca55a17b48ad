/*
 * Turns two registered prefabs into live objects that survive scene loads, the ad core first and
 * the dispatcher second.
 */
#include "ads/initialize.h"

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"

namespace game {
namespace {

void InstantiatePersistent(std::string_view path) {
    const Prefab* prefab = Resources::Load<Prefab>(path);
    if (prefab == nullptr) return;
    GameObject* copy = Instantiate(*prefab);
    if (copy == nullptr) return;
    // Names the copy after its path, whatever name instantiation gave it, so a lookup by name
    // finds it.
    copy->name = std::string(path);
    DontDestroyOnLoad(copy);
}

}  // namespace

void Initialize::Initializes() {
    InstantiatePersistent("QVAdInnerCore");
    InstantiatePersistent("VantorMainThreadDispatcher");
}

}  // namespace game
