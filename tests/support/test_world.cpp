/*
 * Builds a world by pointing the engine's global settings at this object's own members and then
 * creating the engine; the destructor goes the other way, engine first. The step methods all go
 * through StepFrame, which advances the virtual clock before the engine steps.
 */
#include "test_world.h"

#include <atomic>
#include <string>

#include <unistd.h>

#include "common/static_state.h"
#include "engine/io/network.h"
#include "engine/io/persistent_folder.h"
#include "engine/io/player_prefs.h"

namespace engine::testing {
namespace {

std::filesystem::path MakeTempFolder() {
    // The process id separates parallel test runs, the counter separates worlds within one
    // process.
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("stackfort-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

TestWorld::TestWorld() : dataDir_(MakeTempFolder()) {
    Debug::SetConsoleEnabled(false);
    PersistentFolder::SetPath(dataDir_);
    PlayerPrefs::SetStore(&prefs_);
    Random::SetSource(&random_);
    game::StaticState::ResetAll();
    engine_ = std::make_unique<Engine>(clock_);
    auto http = std::make_unique<FakeHttpClient>();
    auto reachability = std::make_unique<FakeReachability>();
    // Plain pointers are taken before the moves below empty the unique_ptrs.
    http_ = http.get();
    reachability_ = reachability.get();
    Network& network = engine_->Service<Network>();
    network.SetHttpClient(std::move(http));
    network.SetReachability(std::move(reachability));
}

TestWorld::~TestWorld() {
    // Objects can still write preferences while they are destroyed, so the engine goes while the
    // store is installed.
    engine_.reset();
    game::StaticState::ResetAll();
    Random::SetSource(nullptr);
    PlayerPrefs::SetStore(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void TestWorld::StepFrame() {
    clock_.Advance(frameTime);
    engine_->Step();
}

void TestWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

void TestWorld::StepSeconds(float seconds) {
    // The microsecond of slack keeps rounding in the summed frames from costing an extra one.
    const double end = clock_.Now() + seconds - 1e-6;
    while (clock_.Now() < end) StepFrame();
}

bool TestWorld::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        StepFrame();
    }
    // Checks once more after the last step; with maxFrames 0 this is the only check.
    return predicate();
}

}  // namespace engine::testing
