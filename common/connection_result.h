// ConnectionResult: the outcome of a connectivity check.
#pragma once

namespace game {

enum class ConnectionResult { Working = 0, NetorkCardDisabled = 1, CannotReachWebsite = 2 };

}  // namespace game
