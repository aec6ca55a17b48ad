#include "ads/m_connection.h"

#include "engine/core/game_object.h"

namespace game {

M_Connection* M_Connection::I() {
    if (M_Connection* live = II.Get()) return live;
    if (GameObject* object = GameObject::Find("M_Connection"))
        II = object->GetComponent<M_Connection>();
    return II.Get();
}

void M_Connection::Awake() {
    if (!II) II = this;
}

void M_Connection::CheckConnectionAsyncLoop(int /*delayMilliseconds*/) {
    singleton = this;
}

}  // namespace game
