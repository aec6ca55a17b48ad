// The daily tournament's page and invitation popup of the menu scene, on the object
// "M_Tournament": three match icons, the countdowns and the battle button.
#pragma once

namespace game {
class M_Tournament;
}

namespace scenes {

game::M_Tournament* BuildTournament();

}  // namespace scenes
