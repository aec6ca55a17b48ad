// LibraryClock: wall time spent inside the physics and navigation libraries (Bullet, Recast,
// Detour) outside Bullet's step and Detour's crowd update, which the physics and nav worlds time
// themselves: queries, character sweeps, broadphase upkeep and world membership, navmesh builds
// and tile updates. Summed over the process, for benchmarks that weigh the game's own code
// against the libraries'. Only the library call sits inside a scope; what our code does around it
// (and inside the callbacks a query makes) is counted with the library when it runs in between.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

class LibraryClock {
public:
    enum class Use { PhysicsQuery, PhysicsUpkeep, NavQuery, NavBuild };
    static constexpr std::size_t kUses = 4;

    /// Adds the time between its construction and its end to `use`.
    class Scope {
    public:
        explicit Scope(Use use) : use_(use), start_(Clock::now()) {}
        ~Scope() {
            totals_[static_cast<std::size_t>(use_)] +=
                std::chrono::duration<double>(Clock::now() - start_).count();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Use use_;
        std::chrono::steady_clock::time_point start_;
    };

    /// Runs `call` inside a scope of `use` and returns what it returns.
    template <typename Call>
    static decltype(auto) Timed(Use use, Call&& call) {
        const Scope scope(use);
        return call();
    }

    /// Seconds counted for `use` since the process started.
    static double Seconds(Use use) { return totals_[static_cast<std::size_t>(use)]; }
    /// Seconds counted for every use.
    static double Total() {
        double sum = 0.0;
        for (const double seconds : totals_) sum += seconds;
        return sum;
    }

private:
    using Clock = std::chrono::steady_clock;
    inline static std::array<double, kUses> totals_{};
};

}  // namespace engine
