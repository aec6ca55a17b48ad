// The game's UI art, drawn in code at start-up and registered with Resources as Texture2D under
// "Sprites/<name>"; a UI Image shows one by setting `sprite` to the name:
//
//   image->sprite = "Coin";                       // icons: "Coin", "Star", "Lock", "Heart",
//                                                 //   "Brick", "Circle"; flags "Flag_0".."Flag_7"
//   image->sprite = "Panel";                      // white, for tinting: "Panel" and "Button"
//   image->type = engine::Image::Type::Sliced;    //   keep their rounded corners when sliced
//   image->sprite = "Backdrop";                   // a soft top-to-bottom shade for full screens
//
// Icons carry their own colours (tint them white); panels, buttons, circles and the backdrop are
// white and take the image's colour.
#pragma once

#include <string>

#include "engine/math/color.h"

namespace scenes {

class SpriteLibrary {
public:
    static constexpr int kFlags = 8;

    /// Paints and registers every sprite with the running engine's resources; once per engine.
    static void Register();
    /// Registers `name`: an island of the `ground` colour with a tower on it, a zone's picture.
    static void AddZonePicture(const std::string& name, const engine::Color& ground);
};

}  // namespace scenes
