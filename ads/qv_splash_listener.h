// The ad SDK's splash answers. See listener_record.h for the common form of the records.
// `WillPresentSplash` has no trigger: only an SDK that presents a splash would raise it.
#pragma once

#include "common/prelude.h"
#include "engine/core/event.h"

namespace game {

class QvSplashListener {
public:
    Event<> SplashEnd;
    Event<> WillPresentSplash;

    void splashEnd() const;

    void RemoveHandlersOf(const void* owner);
};

}  // namespace game
