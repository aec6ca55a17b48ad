// QuitSignals: SIGTERM, SIGINT and SIGHUP end the run the way closing the window does.
//
// While an object lives, the three signals only set a flag that the frame loop reads, so a signal
// runs the whole quit (OnApplicationQuit, the preferences flushed) and the program exits as asked.
// A second signal while that quit is under way ends the process at once, as the signal would
// have. A signal the program was started with ignored (nohup's SIGHUP) stays ignored. The old
// handlers come back at destruction. One object at a time.
#pragma once

#include <array>
#include <csignal>

namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// True once one of the signals arrived.
    static bool Received();

private:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace engine
