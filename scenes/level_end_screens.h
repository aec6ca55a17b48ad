// The `Game` scene's level-end screens after the skin-unlock page: the reward-card screen and the
// ranking leaderboard with its continue button, on the HUD's canvas, hidden until the chain
// reaches them. The leaderboard's continue button leads on as the win screen's next button does.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class UIManager;
}

namespace scenes {

void BuildLevelEndScreens(game::UIManager& ui, engine::Transform* canvas);

}  // namespace scenes
