// The meta city of the menu's Base tab: its 3D stages, cameras and interface.
//
// The assets folder's "city.json" gives the 28 steps: "prices" (28 coin prices, step s + 1 costs
// entry s) and "steps" (28 pieces, each {"shape": "Cube" | "Cylinder", "x", "z", "width",
// "height", "material"}). Stage s shows the first s pieces; the piece a step adds rises out of the
// ground when it is bought. A missing or bad file is logged and leaves a city with nothing to buy.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class Transform;
}

namespace game {
class CityManager;
}

namespace scenes {

struct CityPiece {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    engine::Vector3 position;
    float width = 1.f;
    float height = 1.f;
    std::string material = "Stone";
};

struct CityData {
    std::vector<int> prices;
    std::vector<CityPiece> pieces;
};

/// The city's prices and pieces from the assets folder; a missing or bad file is logged and gives
/// no steps.
CityData ReadCity();

/// The city under `world` (3D) with its interface on the canvas `hud`.
game::CityManager* BuildCity(engine::Transform* world, engine::Transform* hud);

}  // namespace scenes
