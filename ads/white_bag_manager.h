// `WhiteBagManager`: host of the white-package bridge's delayed answers.
//
// Found or made on first use (an object "WhiteBagManager" kept across scene loads). Main thread
// only: the answers are timed routines on it.
#pragma once

#include <functional>

#include "common/prelude.h"
#include "engine/core/singleton_component.h"

namespace game {

class WhiteBagManager : public SingletonComponent<WhiteBagManager> {
public:
    static const char* ObjectName() { return "WhiteBagManager"; }

    /// Runs `action` once after `f` seconds of scaled game time.
    static void m_CallBack(std::function<void()> action, float f);
};

}  // namespace game
