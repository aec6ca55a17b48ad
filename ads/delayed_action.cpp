/*
 * Runs an action after a wait; the by-value parameter keeps it alive in the coroutine frame.
 */
#include "ads/delayed_action.h"

namespace game {

Routine DelayedAction(std::function<void()> action, float seconds) {
    co_await WaitForSeconds(seconds);
    action();
}

}  // namespace game
