/*
 * Registers a fixed table of coloured materials with the engine's resources and hands them out by
 * name. Get runs Register first on each call, which returns early once the materials are there, so
 * callers need a running engine with its AssetRegistry but no set-up call.
 */
#include "scenes/material_library.h"

#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"

namespace scenes {
namespace {

using engine::Color;

struct Surface {
    const char* name;
    Color color;
};

const Surface kSurfaces[] = {
    {"Grass", {0.42f, 0.68f, 0.32f}}, {"Dirt", {0.55f, 0.42f, 0.28f}},
    {"Sand", {0.9f, 0.8f, 0.55f}},    {"Stone", {0.62f, 0.62f, 0.66f}},
    {"Wood", {0.55f, 0.36f, 0.2f}},   {"Roof", {0.75f, 0.25f, 0.2f}},
    {"Water", {0.25f, 0.55f, 0.85f}}, {"Leaves", {0.25f, 0.55f, 0.28f}},
    {"Metal", {0.45f, 0.48f, 0.55f}}, {"Gold", {0.95f, 0.75f, 0.2f}},
    {"Snow", {0.94f, 0.96f, 1.f}},
};

std::string PathOf(std::string_view name) {
    return "Materials/" + std::string(name);
}

}  // namespace

void MaterialLibrary::Register() {
    auto& registry = engine::Engine::Instance().Service<engine::AssetRegistry>();
    // The first surface stands for the whole table, because the loop below registers all of them
    // in one go.
    if (registry.Contains("resources/" + PathOf(kSurfaces[0].name))) return;
    for (const Surface& surface : kSurfaces) {
        auto material = std::make_shared<engine::Material>("Standard", surface.name);
        material->SetColor(surface.color);
        engine::Resources::Register<engine::Material>(PathOf(surface.name), std::move(material));
    }
}

// The result has an empty owner: copies neither delete the material nor keep it alive, so do not
// hold one past the engine.
std::shared_ptr<engine::Material> MaterialLibrary::Get(std::string_view name) {
    Register();
    engine::Material* material = engine::Resources::Load<engine::Material>(PathOf(name));
    // Borrowed: the resources keep it alive for the engine's life.
    return material != nullptr
               ? std::shared_ptr<engine::Material>(std::shared_ptr<void>(), material)
               : nullptr;
}

}  // namespace scenes
