// Collectabletype: the power-up and question-card effects. `NumberOfTypes` counts them.
#pragma once

namespace game {

enum class Collectabletype {
    Health = 0,
    SpeedUp = 1,
    Shield = 2,
    Adder = 3,
    Magnet = 4,
    Double = 5,
    Cloud = 6,
    Meteor = 7,
    Snail = 8,
    Question = 9,
    NumberOfTypes = 10,
};

}  // namespace game
