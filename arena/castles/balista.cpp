#include "arena/castles/balista.h"

namespace game {

void Balista::Initialize() {
    isInitialized = true;
    StackCount = 0;
}

}  // namespace game
