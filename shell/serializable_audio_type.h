// SerializableAudioType: one row of `AudioManager::AllAudioTypes` (scene data): which clip a typed
// sound plays, how loud (0..1) and through which mixer group (empty: the manager's master group).
#pragma once

#include "common/audio_type.h"
#include "common/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/ref.h"

namespace game {

struct SerializableAudioType {
    game::AudioType AudioType = game::AudioType::None;
    Ref<engine::AudioClip> AudioClip;
    float Volume = 1.f;
    Ref<AudioMixerGroup> MixerGroup;
};

}  // namespace game
