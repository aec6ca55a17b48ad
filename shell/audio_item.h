// AudioItem: one source of `AudioManager`'s pool and the type it last played. It is free again
// once its source has stopped playing.
#pragma once

#include "common/audio_type.h"
#include "common/prelude.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace game {

struct AudioItem {
    game::AudioType AudioType = game::AudioType::None;
    Ref<engine::AudioSource> AudioSource;
    /// The fade-in running on this source, killed when the item is reused.
    Tween fade;

    bool IsActive() const {
        const engine::AudioSource* source = AudioSource.Get();
        return source != nullptr && source->isPlaying();
    }
};

}  // namespace game
