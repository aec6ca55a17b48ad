#include "engine/app/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/audio_synth.h"
#include "tests/engine/audio/audio_test_fixture.h"

namespace engine::testing {
namespace {

// SDL's dummy driver needs no sound hardware, yet runs the callback on its own thread like a real
// device: the whole road from a played source to the device's buffer.
TEST_F(WorldTest, SdlAudioOutputPlaysThroughTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::Open(error);
    ASSERT_TRUE(output) << error;
    EXPECT_STREQ(output->driver(), "dummy");
    output->Attach(world.engine());

    auto clip = AudioSynth::Make("beep", {{Waveform::Square, 440.f, 440.f, 0.f, 0.5f}});
    AudioSource* source = MakeSource("speaker", clip.get());
    source->Play();
    const uint64_t before = output->mixedFrames();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output->mixedFrames() == before && std::chrono::steady_clock::now() < deadline) {
        world.StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(output->mixedFrames(), before);
    output.reset();  // closes the device while the engine is still up
}

}  // namespace
}  // namespace engine::testing
