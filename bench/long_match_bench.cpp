// A long driven match: the match driver plays level 6 with its clock set to six minutes and every
// fighter healed each frame, so nobody is knocked out and the brawl, the collecting and the
// pouring go on to the end of the clock. The benchmark compares the cost of a frame in the last
// minute of play with the first (`last_over_first`): a match that piles up bricks, fallen stacks
// and spent objects must not get slower as it goes. `ours_last_over_first` does the same for the
// time outside Bullet, Recast and Detour (see match_bench), which tells the game's own growth
// from the libraries'. It also reports how much the process's resident memory grew from the end
// of the first minute to the end (`rss_growth_mb`, the largest of the matches), the most bricks a
// hero carries at the end and how many whole minutes were played. Three seeded matches are summed
// minute by minute.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "arena/match/game_timer.h"
#include "arena/match/level.h"
#include "bench/driven_match.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "meta/hud/ui_manager.h"

namespace {

using namespace engine;

constexpr int kLevel = 6;
constexpr float kMatchMinutes = 6.f;

/// Resident memory of this process, MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

/// Wall time, time outside the libraries and frames, per minute of match clock, summed over the
/// matches played; the largest growth of resident memory in a match.
struct Minutes {
    std::vector<double> wall;
    std::vector<double> ours;
    std::vector<int> frames;
    double rssAfterFirst = 0.0;
    double rssGrowth = 0.0;
    int carried = 0;

    void Add(double matchSeconds, double seconds, double librarySeconds) {
        const auto minute = static_cast<std::size_t>(matchSeconds / 60.0);
        if (minute >= wall.size()) {
            wall.resize(minute + 1, 0.0);
            ours.resize(minute + 1, 0.0);
            frames.resize(minute + 1, 0);
        }
        if (minute == 1 && frames[1] == 0) rssAfterFirst = ResidentMegabytes();
        wall[minute] += seconds;
        ours[minute] += seconds - librarySeconds;
        ++frames[minute];
    }
    /// The last whole minute: the match ends a few frames into the one after the clock's end.
    std::size_t Last() const { return frames.size() >= 2 ? frames.size() - 2 : 0; }
    double Growth(const std::vector<double>& seconds) const {
        return seconds[Last()] / frames[Last()] / (seconds[0] / frames[0]);
    }
};

/// Heals every fighter of the hero's level: hits still land, stacks still fall, nobody leaves.
void HealEveryone() {
    const game::Hero* hero = game::Hero::Singleton();
    const game::Level* level = hero != nullptr ? hero->level.Get() : nullptr;
    if (level == nullptr) return;
    for (const auto& actor : level->Actors)
        if (actor && actor->isAlive) actor->CurrentHealth = static_cast<float>(actor->_MaxHealth);
}

/// Lengthens the match clock once the match kicks off.
void LengthenClock() {
    const game::UIManager* ui = game::UIManager::singleton.Get();
    game::GameTimer* timer = ui != nullptr ? ui->GameTimer.Get() : nullptr;
    if (timer == nullptr || !timer->timerIsRunning || timer->initialTime >= 60.f * kMatchMinutes)
        return;
    timer->timeRemaining = timer->initialTime = 60.f * kMatchMinutes;
}

void PlayLongMatch(uint32_t seed, Minutes& minutes) {
    bench::DrivenMatch match("stackfort-long-match-bench", seed);
    VirtualClock clock;
    Engine engine(clock);
    const auto* probe = match.Start(engine, clock, kLevel)->AddComponent<bench::MatchProbe>();
    double matchSeconds = 0.0;
    const int frameCap = static_cast<int>(60.0 * (kMatchMinutes + 1.f) / bench::kFrameSeconds);
    for (int frame = 0; frame < frameCap; ++frame) {
        const game::GameManager* manager = game::GameManager::Singleton();
        if (manager != nullptr && manager->GameEnd) break;
        const bool playing = manager != nullptr && manager->isStarted;
        if (playing) {
            LengthenClock();
            HealEveryone();
        }
        clock.Advance(bench::kFrameSeconds);
        const double libraryBefore = probe->LibrarySeconds(engine);
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!playing) continue;
        minutes.Add(matchSeconds, seconds, probe->LibrarySeconds(engine) - libraryBefore);
        matchSeconds += Time::deltaTime();
    }
    minutes.rssGrowth = std::max(minutes.rssGrowth, ResidentMegabytes() - minutes.rssAfterFirst);
    if (const game::Hero* hero = game::Hero::Singleton())
        minutes.carried = std::max(minutes.carried, static_cast<int>(hero->BackStack.size()));
}

void BM_LongMatch(benchmark::State& state) {
    Minutes minutes;
    uint32_t seed = 1;
    for (auto _ : state) PlayLongMatch(seed++, minutes);
    const std::size_t last = minutes.Last();
    state.counters["minutes"] = static_cast<double>(last + 1);
    state.counters["first_minute_us"] = 1e6 * minutes.wall[0] / minutes.frames[0];
    state.counters["last_minute_us"] = 1e6 * minutes.wall[last] / minutes.frames[last];
    state.counters["last_over_first"] = minutes.Growth(minutes.wall);
    state.counters["ours_last_over_first"] = minutes.Growth(minutes.ours);
    state.counters["rss_growth_mb"] = minutes.rssGrowth;
    state.counters["carried_at_end"] = minutes.carried;
}
BENCHMARK(BM_LongMatch)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
