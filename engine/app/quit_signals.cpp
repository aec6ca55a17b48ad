/*
 * Turns process signals into a flag: the constructor saves each old disposition and installs the
 * handler, the handler stores the signal's number, and `Received` polls it.
 */
#include "engine/app/quit_signals.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free state");

void OnSignal(int signal) {
    // The exchange stores and tests in one step, so only the first signal finds 0 and returns.
    if (received.exchange(signal) == 0) return;
    // Asked again while quitting: end now, as the signal would have without us.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // The signal is blocked inside its own handler, so this one takes effect on return.
    raise(signal);
}

}  // namespace

QuitSignals::QuitSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
}

bool QuitSignals::Received() {
    return received.load() != 0;
}

}  // namespace engine
