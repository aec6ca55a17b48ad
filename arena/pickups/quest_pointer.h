// QuestPointer: a screen-edge pointer at `Target`. Every frame the pointer image is placed at the
// target's screen position kept inside the screen by half the image's size; a target lower than
// the hero is pointed at from the opposite side. The four margins are logged every frame.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class QuestPointer : public MonoBehaviour {
public:
    Ref<Image> img;
    Ref<Transform> Target;
    /// Nothing writes it.
    Ref<Text> text;

    void Update() override;
};

}  // namespace game
