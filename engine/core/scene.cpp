/*
 * Appends the root objects to the caller's list in sibling order, without clearing it.
 */
#include "engine/core/scene.h"

#include "engine/core/transform.h"

namespace engine {

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (Transform* root : roots_) out.push_back(root->gameObject());
}

}  // namespace engine
