#include "tournament/searching_players.h"

namespace game {

void SearchingPlayers::Awake() {
    singleton = this;
}

}  // namespace game
