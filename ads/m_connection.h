// M_Connection: the connectivity monitor on the persistent object "M_Connection", active only in
// the connectivity cohort.
//
// A cycle sends one HTTP GET to each site of `websitesToPing` at once, through the engine's
// Network. Each probe is capped at `ProbeTimeoutSeconds` and `ProbeMaxBodyBytes`, and TLS is
// verified as the client always does. The first probe that ends without a network error, an error
// text or an HTTP error status makes the cycle `Working` and later answers of that cycle are not
// counted; when every probe has failed the cycle is `CannotReachWebsite`, and when the platform
// reports no network at all it is `NetorkCardDisabled` without a request.
//
// The loop waits in real time, so it goes on at time scale 0: 5 s after a working cycle, 1 s after
// an offline one. Only one loop ever runs: arming it while it runs does nothing, and a site whose
// probe of an earlier cycle is still running is not asked again (its answer counts for the cycle
// under way).
//
// Offline in the `Game` scene the overlay `CanvasGO` shows and time stops. The time scale found
// before the first pause of an offline spell is kept in `LastTimeScale` and put back exactly by
// the first working cycle (a 0 found there belongs to the screen that set it, which restores it).
// `Surrender` (the overlay's button, wired by scene data) and the restart `Do` end the pause at
// `PlaySpeed` instead, since the screens that might own a 0 are left behind.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/connection_result.h"
#include "common/i_shop.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "common/static_state.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {
struct HttpResponse;
}

namespace game {

class M_Connection : public MonoBehaviour {
public:
    static inline SingletonSlot<M_Connection> II;
    /// Set when the monitor starts; empty outside the connectivity cohort.
    static inline SingletonSlot<M_Connection> singleton;

    /// The sites a monitor probes when scene data gives it none: an HTTPS one, then a plain HTTP
    /// one (the program's --probe-urls replaces them).
    static std::vector<std::string> DefaultProbeUrls();
    static inline std::vector<std::string> ProbeUrls = DefaultProbeUrls();
    static inline const bool resetListed_ =
        StaticState::Add([] { ProbeUrls = DefaultProbeUrls(); });

    /// The no-connection overlay.
    Ref<GameObject> CanvasGO;
    /// The toast `PopUpNoConnectivity` plays.
    Prefab ShopNotificationPrefab;
    /// The sites to probe; empty takes `ProbeUrls` when the object is created.
    std::vector<std::string> websitesToPing;
    /// Probes of the current cycle still without an answer.
    int availableServers = 0;
    /// False from a failed cycle until a working one.
    bool isConnected = true;
    /// The time scale found before the overlay's first pause of the offline spell.
    float LastTimeScale = 1.f;
    /// The newest cycle's result; working until a cycle says otherwise.
    ConnectionResult lastConnectionResult = ConnectionResult::Working;
    /// The match's play speed, which a surrender or a restart puts back.
    float PlaySpeed = 1.1f;
    /// Limits of one probe. [Limit: > 0]
    double ProbeTimeoutSeconds = 10.0;
    std::size_t ProbeMaxBodyBytes = 64 * 1024;

    /// The instance, found by the object's name when none is registered.
    static M_Connection* I();
    /// In the connectivity cohort, whether the started monitor's newest result is not `Working`;
    /// false in every other cohort.
    static bool IsOffline();

    void Awake() override;
    void Start() override;

    /// Arms the loop: the first cycle after `time` milliseconds of real time, if the connectivity
    /// cohort is on by then. Does nothing while the loop runs.
    void CheckConnectionAsyncLoop(int time);
    void Initialize() { CheckConnectionAsyncLoop(1000); }
    /// One probe cycle; its result goes to `CompleteMethod`.
    void CheckConnection();
    void CompleteMethod(ConnectionResult result);
    /// Whether the overlay is up and holding time.
    bool IsPausing() const { return pausing_; }

    /// The overlay's surrender: back to play speed and to the menu scene at once, without a cover
    /// (the skin-unlock page closed first, as every scene change does). The loop goes on.
    void Surrender();
    /// Restart: removes every other persistent object, then, 250 ms of real time later, loads the
    /// opening scene. The loop goes on; the new opening scene's start-up finds it running.
    void Do();

    /// Plays the toast with `text` under `container`, or under the first canvas of the scene.
    void PopUpNoConnectivity(const std::string& text, Transform* container);

private:
    struct Probe {
        bool running = false;
    };

    /// Waits `time` ms of real time, then runs the next cycle; at most one wait at a time.
    void Arm(int time);
    static Task LoopStep(Ref<M_Connection> self, int time);
    static Task RestartStep(Ref<M_Connection> self);
    void StartProbe(std::size_t site);
    void OnProbeAnswer(std::size_t site, const engine::HttpResponse& response);
    /// Ends the cycle under way with `result` (once).
    void CloseCycle(ConnectionResult result);
    void ShowOverlay(bool show);
    /// Ends the overlay's pause at `scale`.
    void EndPause(float scale);
    void CloseUnlockPage();

    std::vector<Probe> probes_;
    bool loopRunning_ = false;
    bool waiting_ = false;
    bool cycleOpen_ = false;
    bool pausing_ = false;
    SingletonSlot<IShop> shop_;
};

}  // namespace game
