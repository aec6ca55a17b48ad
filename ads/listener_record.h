// Helpers shared by the ad listener records (sdk_init_listener.h and its six siblings).
//
// A record is a plain object of public events, one trigger per event. A trigger writes its fixed
// log line at information level and passes its own arguments on to the event unchanged; it runs
// on the thread that calls it. Handing work to the main thread is the handlers' business.
#pragma once

#include <string_view>
#include <utility>

#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

namespace game {

template <typename... Params, typename... Args>
void TriggerRecordEvent(std::string_view line, const Event<Params...>& event, Args&&... args) {
    Debug::Log(line);
    event.Invoke(std::forward<Args>(args)...);
}

/// Takes every handler added under `owner` off each of `events`.
template <typename... Events>
void RemoveRecordHandlers(const void* owner, Events&... events) {
    (events.RemoveAll(owner), ...);
}

}  // namespace game
