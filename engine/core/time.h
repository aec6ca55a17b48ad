// Frame time as the game reads it. The engine's frame loop writes these once per frame; game code
// only reads them, except `timeScale`, `fixedDeltaTime`, `targetFrameRate` and `vSyncCount`.
//
// Units are seconds. `deltaTime` = unscaled frame time (capped at `maximumDeltaTime`) times
// `timeScale`; inside FixedUpdate and the physics step it reads `fixedDeltaTime` and `time` reads
// `fixedTime`. A change of `fixedDeltaTime` applies from the next fixed step. At time scale 0
// Update still runs, with `deltaTime` 0.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Inside FixedUpdate and the physics step: the fixed-step time.
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static float timeSinceLevelLoad() { return static_cast<float>(time_ - levelLoadTime_); }
    static uint64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    static float timeScale() { return timeScale_; }
    /// Negative values are treated as 0.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    /// Values at or below 0 are ignored.
    static void SetFixedDeltaTime(float seconds) {
        if (seconds > 0.f) fixedDeltaTime_ = seconds;
    }
    static constexpr float maximumDeltaTime = 1.f / 3.f;

    /// -1 (the default) means the platform default of 60 frames a second.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int EffectiveFrameRate() { return targetFrameRate_ > 0 ? targetFrameRate_ : 60; }
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }

private:
    friend class Engine;

    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline double levelLoadTime_ = 0.0;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline float timeScale_ = 1.f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 0;
};

}  // namespace engine
