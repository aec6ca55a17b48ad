// LayerTable: the project's physics layers and which of them meet.
//
//   8 "Stones"         ground bricks: collectable
//   9 "UnCollectable"  released bricks falling until they settle
//  10 "Thrown"         bricks in flight after a throw
//  11 "Castle"         castle colliders
//  12 "DeadAI"         ragdoll colliders
//  13 "Collector"      fighters' pick-up triggers
//  14 "HitBox"         fighters' body triggers
//  15 "Fighter"        fighters' own bodies
//  16 "PowerUp"        power-up pick-ups and the question pad, met by hit boxes only
//  17 "NearMiss"       the hero's near-miss ring, met by arrows only
//  18 "Boundary"       the walls around the arena's edge, met by fighters' bodies only
//
// A pick-up trigger meets ground bricks only, so released and thrown bricks are not collected.
// Ragdolls lie on the ground and in the way of nothing else.
#pragma once

namespace game {

class LayerTable {
public:
    /// Names the layers and sets the collision matrix.
    static void Apply();
};

}  // namespace game
