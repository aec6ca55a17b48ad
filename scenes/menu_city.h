// The meta city of the menu's Base tab: its 3D stages, cameras and interface.
//
// The assets folder's "city.json" gives the 28 steps: "prices" (28 coin prices, step s + 1 costs
// entry s) and "steps" (28 pieces, each {"shape": "Cube" | "Cylinder", "x", "z", "width",
// "height", "material"}). Stage s shows the first s pieces; the piece a step adds rises out of the
// ground when it is bought. A missing or bad file is logged and leaves a city with nothing to buy.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class CityManager;
}

namespace scenes {

/// The city under `world` (3D) with its interface on the canvas `hud`.
game::CityManager* BuildCity(engine::Transform* world, engine::Transform* hud);

}  // namespace scenes
