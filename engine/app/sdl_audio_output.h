// SdlAudioOutput: the engine's sound through an SDL2 audio device.
//
//   auto audio = SdlAudioOutput::Open(error);   // nullptr: no device (see error)
//   audio->Attach(engine);                      // plays what the engine's sources play
//
// SDL's audio thread calls the SoundMixer; once a frame (Render phase) the main thread hands the
// engine's audio state over through an AudioFeed while holding SDL's device lock, so the callback
// never sees a half-made change and never allocates. The device runs at 44.1 kHz stereo float;
// SDL converts when the hardware wants otherwise. Must be destroyed before its engine.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_feed.h"
#include "engine/audio/sound_mixer.h"

namespace engine {

class Engine;

class SdlAudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// The opened, playing device, or nullptr with `error` saying why.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Plays `engine`'s audio from now on. Once; `engine` must outlive this.
    void Attach(Engine& engine);

    /// Frames the device has asked for so far.
    uint64_t mixedFrames() const { return mixedFrames_.load(std::memory_order_relaxed); }
    /// The device's driver name ("pulseaudio", "dummy", ...).
    const char* driver() const;

private:
    SdlAudioOutput() : mixer_(kRate) {}
    static void Callback(void* self, Uint8* stream, int bytes);
    void HandOver();

    SDL_AudioDeviceID device_ = 0;
    SoundMixer mixer_;
    std::unique_ptr<AudioFeed> feed_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::atomic<uint64_t> mixedFrames_{0};
};

}  // namespace engine
