// Injectable clocks: the real-time clock the frame loop reads, and the wall clock / local date.
//
// Headless runs use `VirtualClock`, which only moves when told, so runs are deterministic and never
// sleep. The windowed front end uses `SteadyClock`.
#pragma once

#include <chrono>
#include <ctime>

namespace engine {

class RealClock {
public:
    virtual ~RealClock() = default;
    /// Seconds since an arbitrary origin; never decreases.
    virtual double Now() const = 0;
};

class SteadyClock final : public RealClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

class VirtualClock final : public RealClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

/// Wall clock and local date. `Now` is seconds since the Unix epoch (UTC).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::time_t Now() const { return std::time(nullptr); }
    /// Broken-down local time for `t`.
    virtual std::tm Local(std::time_t t) const {
        std::tm out{};
        localtime_r(&t, &out);
        return out;
    }

    static WallClock& Current() { return *current_; }
    /// Replaces the clock (tests); nullptr restores the system clock.
    static void Set(WallClock* clock) { current_ = clock ? clock : &System(); }

private:
    static WallClock& System() {
        static WallClock system;
        return system;
    }
    static inline WallClock* current_ = &System();
};

/// A wall clock that reads a fixed, settable instant in UTC (tests).
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(std::time_t now) : now_(now) {}
    std::time_t Now() const override { return now_; }
    std::tm Local(std::time_t t) const override {
        std::tm out{};
        gmtime_r(&t, &out);
        return out;
    }
    void Set(std::time_t now) { now_ = now; }
    void Advance(std::time_t seconds) { now_ += seconds; }

private:
    std::time_t now_;
};

}  // namespace engine
