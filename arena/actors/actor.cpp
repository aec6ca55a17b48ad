#include "arena/actors/actor.h"

#include "arena/castles/castle.h"

namespace game {

Actor::LeaderboardUIElements::LeaderboardUIElements(Text* nameTmp, Text* levelTmp)
    : NameTmp(nameTmp), LevelTmp(levelTmp) {
    if (levelTmp != nullptr) levelTmp->SetText("1");
}

float Actor::GetBiggestCastle() const {
    float sum = 0.f;
    for (const Ref<Castle>& castle : Castles)
        if (castle) sum += castle->StackCount;
    return sum;
}

}  // namespace game
