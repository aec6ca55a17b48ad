// LibraryClock: wall time spent inside the physics and navigation libraries (Bullet, Recast,
// Detour) outside Bullet's step and Detour's crowd update, which the physics and nav worlds time
// themselves: queries, character sweeps, broadphase upkeep and world membership, navmesh builds
// and tile updates. Summed over the process, for benchmarks that weigh the game's own code
// against the libraries'. Only the library call sits inside a scope; what our code does around it
// (and inside the callbacks a query makes) is counted with the library when it runs in between.
// Scopes read the processor's time-stamp counter where there is one (a scope is opened many times
// a frame, and the system clock costs several times as much); its rate is measured against the
// steady clock over the life of the process.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace engine {

class LibraryClock {
public:
    enum class Use { PhysicsQuery, PhysicsUpkeep, NavQuery, NavBuild };
    static constexpr std::size_t kUses = 4;

    /// Adds the time between its construction and its end to `use`.
    class Scope {
    public:
        explicit Scope(Use use) : use_(use), start_(Ticks()) {}
        ~Scope() { totals_[static_cast<std::size_t>(use_)] += Ticks() - start_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Use use_;
        std::uint64_t start_;
    };

    /// Runs `call` inside a scope of `use` and returns what it returns.
    template <typename Call>
    static decltype(auto) Timed(Use use, Call&& call) {
        const Scope scope(use);
        return call();
    }

    /// Seconds counted for `use` since the process started.
    static double Seconds(Use use) {
        return static_cast<double>(totals_[static_cast<std::size_t>(use)]) * SecondsPerTick();
    }
    /// Seconds counted for every use.
    static double Total() {
        std::uint64_t sum = 0;
        for (const std::uint64_t ticks : totals_) sum += ticks;
        return static_cast<double>(sum) * SecondsPerTick();
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Origin {
        std::uint64_t ticks;
        Clock::time_point time;
    };

    static std::uint64_t Ticks() {
#if defined(__x86_64__) || defined(__i386__)
        return __rdtsc();
#else
        return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
#endif
    }
    static double SecondsPerTick() {
        const std::uint64_t ticks = Ticks() - origin_.ticks;
        const double seconds = std::chrono::duration<double>(Clock::now() - origin_.time).count();
        return ticks > 0 ? seconds / static_cast<double>(ticks) : 0.0;
    }

    inline static std::array<std::uint64_t, kUses> totals_{};
    inline static const Origin origin_{Ticks(), Clock::now()};
};

}  // namespace engine
