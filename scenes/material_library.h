// The game's named surfaces: materials registered with Resources under "Materials/<name>", for
// scene code that builds shapes:
//
//   renderer->SetSharedMaterial(MaterialLibrary::Get("Grass"));
//
// Names: "Grass", "Dirt", "Sand", "Stone", "Wood", "Roof", "Water", "Leaves", "Metal", "Gold",
// "Snow". Shared: give a renderer its own copy (`material()`) before changing one.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Material;
}

namespace scenes {

class MaterialLibrary {
public:
    /// Registers every material with the running engine's resources; once per engine.
    static void Register();
    /// The named material (registering the library first when needed); nullptr for an unknown
    /// name. The resources own it for the engine's life.
    static std::shared_ptr<engine::Material> Get(std::string_view name);
};

}  // namespace scenes
