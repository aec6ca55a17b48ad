/*
 * Starts one DelayedAction coroutine on the shared instance for each call.
 */
#include "ads/white_bag_manager.h"

#include "ads/delayed_action.h"

namespace game {

void WhiteBagManager::m_CallBack(std::function<void()> action, float f) {
    Instance()->StartCoroutine(DelayedAction(std::move(action), f));
}

}  // namespace game
