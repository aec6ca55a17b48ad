/*
 * Registers two prefabs, each with a build function that creates an object named after its path
 * and attaches a single component. Loading a path later yields the template that Instantiate turns
 * into a live object.
 */
#include "ads/ad_resources.h"

#include <memory>
#include <string>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace game {
namespace {

template <typename T>
void RegisterTemplate(const std::string& name) {
    // Captures the name by value, because the prefab keeps this function after RegisterTemplate
    // has returned.
    auto build = [name](Transform* parent) {
        GameObject* root = GameObject::Create(name, parent);
        root->AddComponent<T>();
        return root;
    };
    Resources::Register<Prefab>(name, std::make_shared<Prefab>(Prefab{name, build}));
}

}  // namespace

void RegisterAdResources() {
    RegisterTemplate<QVAdInnerCore>("QVAdInnerCore");
    RegisterTemplate<VantorMainThreadDispatcher>("VantorMainThreadDispatcher");
}

}  // namespace game
