// ParticleType: the effects the particle manager plays.
#pragma once

namespace game {

enum class ParticleType {
    FuseBomb = 0,
    HealthCollectable = 1,
    itemPick = 2,
    SpeedCollectable = 3,
    Smoke = 4,
    EmptyPopUp = 5,
    ThrownBrick = 6,
    Meteor = 7,
    MeteorExplosion = 8,
    Indicator = 9,
};

}  // namespace game
