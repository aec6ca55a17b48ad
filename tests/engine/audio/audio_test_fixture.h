// Shared set-up for the audio tests: a world with clips and sources made in one line.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace engine::testing {

/// A new object carrying an AudioSource with `clip` assigned; it does not play on awake.
inline AudioSource* MakeSource(const std::string& name, AudioClip* clip) {
    AudioSource* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    return source;
}

class AudioTest : public WorldTest {
protected:
    AudioRecorder& recorder() { return AudioService::Current().recorder(); }

    std::shared_ptr<AudioClip> clip = AudioClip::Create("hit", 1.f, "sfx/hit.ogg");
};

}  // namespace engine::testing
