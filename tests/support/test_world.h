// TestWorld: a headless engine for one test.
//
// Fixed frame time (1/60 s unless set), in-memory preferences, a temporary persistent folder that
// is removed afterwards, a seeded random generator (or a scripted one), the log captured and kept
// off stdout, and a scripted network (no request leaves the process unless a test puts a real
// client in `Network`). One TestWorld at a time; derive fixtures from `WorldTest` to get one per
// test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/fake_http_client.h"
#include "engine/io/fake_reachability.h"
#include "engine/io/memory_preference_store.h"

namespace engine::testing {

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    Engine& engine() { return *engine_; }
    LogCapture& log() { return log_; }
    const LogCapture& log() const { return log_; }
    MemoryPreferenceStore& prefs() { return prefs_; }
    ScriptedRandom& random() { return random_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// The network's scripted client and reachability (owned by the engine's Network; valid
    /// until a test sets others there).
    FakeHttpClient& http() { return *http_; }
    FakeReachability& reachability() { return *reachability_; }

    /// Real seconds each frame lasts (the virtual clock's step).
    float frameTime = 1.f / 60.f;

    void StepFrame();
    void StepFrames(int frames);
    /// Steps whole frames until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);
    /// Steps until `predicate` holds; false if it still fails after `maxFrames`.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10000);

private:
    std::filesystem::path dataDir_;
    LogCapture log_;
    MemoryPreferenceStore prefs_;
    ScriptedRandom random_;
    VirtualClock clock_;
    std::unique_ptr<Engine> engine_;
    FakeHttpClient* http_ = nullptr;
    FakeReachability* reachability_ = nullptr;
};

class WorldTest : public ::testing::Test {
protected:
    TestWorld world;
};

}  // namespace engine::testing
