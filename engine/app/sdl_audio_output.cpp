/*
 * Connects two threads through one mixer: SDL's audio thread pulls samples from it in Callback,
 * and a Render-phase hook feeds it engine state in HandOver. Open starts the device at once, so
 * the callback may run before Attach has created the feed; it therefore touches only the mixer and
 * the frame counter.
 */
#include "engine/app/sdl_audio_output.h"

#include <fmt/format.h>

#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;  // ~23 ms: short enough for clicks, long enough for llvmpipe

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = fmt::format("SDL audio does not start: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Callback;
    // SDL keeps this raw pointer for the callback, so the object must stay at one address while
    // the device is open.
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // The final 0 allows no format changes, so Callback can count on the requested float stereo
    // layout.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) {
        error = fmt::format("no audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // The hook captures `this` and uses the device and the feed, so it goes before either of them.
    if (engine_ != nullptr) engine_->RemoveHook(hook_);
    SDL_CloseAudioDevice(device_);  // waits for the callback; the feed's samples outlive it
    feed_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Attach(Engine& engine) {
    engine_ = &engine;
    feed_ = std::make_unique<AudioFeed>(engine.Service<AudioService>());
    hook_ = engine.AddHook(FramePhase::Render, [this] { HandOver(); });
}

const char* SdlAudioOutput::driver() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

void SdlAudioOutput::HandOver() {
    SDL_LockAudioDevice(device_);
    feed_->Update(mixer_);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    // A frame is two 4-byte floats, so 8192 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    output.mixer_.Mix(reinterpret_cast<float*>(stream), frames, kChannels);
    // Relaxed order is enough because no other data is published through this counter.
    output.mixedFrames_.fetch_add(frames, std::memory_order_relaxed);
}

}  // namespace engine
