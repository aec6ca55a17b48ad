// CostumeLooks: what every hat and costume of the shop looks like, by item `Id` (the numbers the
// fighters wear), for the match and for the shop's preview alike. Simple shapes and colours, each
// item its own: a hat is a shape with an optional trim piece; a costume 1..11 a body colour (a
// skin), 12..33 a full-body character with its own body shape, colour and add-on piece.
//
// `Register` makes the looks loadable: the skins "Mats/skin_N" (characters too, in their body
// colour, for archers), the characters "CharN", the hats "hat_N" and the archers' hats "Ahat_N" of
// the catalogue. `FitHead` gives a fighter's body the bones a character copies, the head top with
// the plain hat and the hat holder.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class Actor;
}

namespace scenes {

struct LookPiece {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    engine::Vector3 scale;  // zero: no piece
    engine::Vector3 offset;
    engine::Color color = engine::Color::white;
};

struct HatLook {
    LookPiece crown;
    LookPiece trim;
};

struct CostumeLook {
    engine::Color body = engine::Color::white;
    /// Only characters change the body's shape and carry an add-on.
    engine::PrimitiveType bodyShape = engine::PrimitiveType::Capsule;
    LookPiece addOn;
};

class CostumeLooks {
public:
    static constexpr int kHats = 16;      // 0 the plain cap, 1..15 "hat_N"
    static constexpr int kCostumes = 34;  // 0 none, 1..11 skins, 12..33 characters

    /// The look of hat `id`; out of range gives the plain cap.
    static const HatLook& Hat(int id);
    /// The look of costume `id`; out of range gives the plain body.
    static const CostumeLook& Costume(int id);

    static void Register();
    /// Builds hat `id` under `parent` (a root named after the hat).
    static engine::GameObject* BuildHat(int id, engine::Transform* parent);
    /// Builds the full-body character of costume `id` under `parent`.
    static engine::GameObject* BuildCharacter(int id, engine::Transform* parent);
    /// The bones, the plain hat and the hat holder on the fighter's body; call before it starts.
    static void FitHead(game::Actor& actor);
};

}  // namespace scenes
