#include "ads/m_connection.h"

#include "engine/core/game_object.h"

namespace game {

M_Connection* M_Connection::I() {
    return II.OrFindByName("M_Connection");
}

void M_Connection::Awake() {
    if (!II) II = this;
}

void M_Connection::CheckConnectionAsyncLoop(int /*delayMilliseconds*/) {
    singleton = this;
}

}  // namespace game
