// UI pieces the scenes share: full-screen images, a titled canvas and animated covers.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// A full-screen UI object under `parent` with a flat image of `color`.
engine::GameObject* FullScreenImage(const char* name, engine::Transform* parent,
                                    const engine::Color& color);
/// A screen canvas with a coloured backdrop and a large title in its upper half.
engine::GameObject* TitledCanvas(const char* name, const engine::Color& backdrop,
                                 const std::string& title);
/// A full-screen cover on its own top canvas, faded by `controller` through its canvas group.
engine::GameObject* MakeCover(const char* name, engine::Transform* parent,
                              const engine::Color& color,
                              std::shared_ptr<const engine::AnimatorController> controller);
/// A closed cover that lifts at the end of the scene's first frame.
void MakeOpeningCover(engine::Transform* parent);
/// A SceneLocalizer listing every label of the active scene that has a text, inactive ones too.
void PlaceSceneLocalizer();

}  // namespace scenes
