// The level map of the menu's Map tab: a scrolling list of rows of three islands with the path
// dots between them, chests on islands 5, 7, 10, ..., the cloud marker and the chest reward panel.
#pragma once

namespace engine {
class Transform;
}

namespace game {
class LevelMap;
}

namespace scenes {

game::LevelMap* BuildLevelMap(engine::Transform* canvas);

}  // namespace scenes
