// The game's scenes. A scene's name is the value's name and its build index the value minus 1.
#pragma once

#include <string_view>

namespace game {

enum class QuellonScene : int { None = 0, Opening = 1, MetaScene = 2, Game = 3 };

constexpr std::string_view SceneName(QuellonScene scene) {
    switch (scene) {
        case QuellonScene::Opening:
            return "Opening";
        case QuellonScene::MetaScene:
            return "MetaScene";
        case QuellonScene::Game:
            return "Game";
        default:
            return "None";
    }
}

constexpr int BuildIndex(QuellonScene scene) {
    return static_cast<int>(scene) - 1;
}

/// Build indices of the active scene, as the code compares them.
namespace build_index {
inline constexpr int Opening = 0;
inline constexpr int MetaScene = 1;
inline constexpr int Game = 2;
}  // namespace build_index

}  // namespace game
