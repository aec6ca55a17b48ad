// The `MetaScene` menu scene: for now its camera, backdrop and opening cover.
#pragma once

namespace scenes {

void BuildMetaScene();

}  // namespace scenes
