/*
 * Moves callbacks into the class-wide queue and drains it on each Update.
 */
#include "ads/vantor_main_thread_dispatcher.h"

namespace game {

void VantorMainThreadDispatcher::Enqueue(std::function<void()> action) {
    queue_.Enqueue(std::move(action));
}

void VantorMainThreadDispatcher::Update() {
    queue_.Drain();
}

}  // namespace game
