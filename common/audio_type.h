// AudioType: the typed sounds `AudioManager::Play` knows; scene data maps each to a clip.
#pragma once

namespace game {

enum class AudioType {
    None = 0,
    CoinCollected = 1,
    Powerup1 = 2,
    PowerUp2 = 3,
    Balista = 4,
    Win = 5,
    Fail = 6,
    CastleUpgrade1 = 7,
    CastleUpgrade2 = 8,
    CastleUpgrade3 = 9,
    Stone = 10,
    Button = 11,
    StoneFall = 12,
};

}  // namespace game
