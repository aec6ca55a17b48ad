/*
 * Defines the shared generator, seeded during static initialisation, before main runs.
 */
#include "shell/extensions.h"

#include <chrono>

namespace game {

std::mt19937 Extensions::Rand{static_cast<std::mt19937::result_type>(
    std::chrono::system_clock::now().time_since_epoch().count())};

}  // namespace game
