/*
 * Watches connectivity by running probe cycles in a loop and pauses the match while offline. A
 * cycle opens in CheckConnection, closes once through CloseCycle, and CompleteMethod applies the
 * result and arms the next wait. Three flags keep this single-file: loopRunning_ for the loop,
 * waiting_ for its delay and cycleOpen_ for the cycle, while pausing_ records who stopped time.
 */
#include "ads/m_connection.h"

#include <fmt/format.h>

#include "common/cohort_flags.h"
#include "common/notification_toast.h"
#include "common/quellon_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/io/network.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr int kOnlineWaitMs = 5000;
constexpr int kOfflineWaitMs = 1000;
constexpr int kRestartWaitMs = 250;

const char* ResultName(ConnectionResult result) {
    switch (result) {
        case ConnectionResult::Working:
            return "Working";
        case ConnectionResult::NetorkCardDisabled:
            return "NetorkCardDisabled";
        default:
            return "CannotReachWebsite";
    }
}

// Status 204 or 302 counts as reached; 0, 404 and 500 do not, nor does a response with an error
// text.
bool Answered(const engine::HttpResponse& response) {
    return !response.networkError && response.error.empty() && response.status > 0 &&
           response.status < 400;
}

// The first canvas of the active scene (persistent canvases such as the covers are not its own).
Transform* FirstSceneCanvas() {
    const engine::Scene* scene = Engine::Instance().Scenes().GetActiveScene();
    if (scene == nullptr) return nullptr;
    std::vector<GameObject*> roots;
    scene->GetRootGameObjects(roots);
    for (GameObject* root : roots)
        if (root->activeInHierarchy())
            if (auto* canvas = root->GetComponentInChildren<engine::Canvas>())
                return canvas->transform();
    return nullptr;
}

int ActiveBuildIndex() {
    const engine::Scene* scene = Engine::Instance().Scenes().GetActiveScene();
    // -1 stands for no active scene, so comparing it with a real build index fails.
    return scene != nullptr ? scene->buildIndex() : -1;
}

}  // namespace

std::vector<std::string> M_Connection::DefaultProbeUrls() {
    // Both answer with a tiny body, far below the probe's size limit.
    return {"https://www.google.com/generate_204", "http://detectportal.firefox.com/success.txt"};
}

M_Connection* M_Connection::I() {
    return II.OrFindByName("M_Connection");
}

bool M_Connection::IsOffline() {
    // The cohort is checked on each call, so turning it off makes this false at once, even after a
    // failed cycle.
    if (!CohortFlags::IsOn(AB::Connectivity)) return false;
    const M_Connection* monitor = singleton.Get();
    return monitor != nullptr && monitor->lastConnectionResult != ConnectionResult::Working;
}

void M_Connection::Awake() {
    // A second monitor, for example from a reloaded scene, removes itself and leaves the
    // persistent one in charge.
    if (II && II.Get() != this) {
        Destroy(gameObject());
        return;
    }
    II = this;
    DontDestroyOnLoad(gameObject());
    if (websitesToPing.empty()) websitesToPing = ProbeUrls;
    ShowOverlay(false);
}

void M_Connection::Start() {
    // A duplicate rejected in Awake must not take over the slot that IsOffline reads.
    if (II.Get() == this) singleton = this;
}

void M_Connection::CheckConnectionAsyncLoop(int time) {
    if (loopRunning_) return;
    loopRunning_ = true;
    Arm(time);
}

void M_Connection::Arm(int time) {
    if (waiting_) return;  // a cycle run by hand during the wait: the wait already leads on
    waiting_ = true;
    LoopStep(Ref<M_Connection>(this), time);
}

Task M_Connection::LoopStep(Ref<M_Connection> self, int time) {
    co_await Task::Delay(time);
    // The monitor may have been destroyed during the delay, so the reference is tested before any
    // member is touched.
    if (!self) co_return;
    self->waiting_ = false;
    if (!CohortFlags::IsOn(AB::Connectivity)) {
        // Lets a later CheckConnectionAsyncLoop start the loop again; otherwise it would return
        // early for good.
        self->loopRunning_ = false;
        co_return;
    }
    // If a cycle started by hand is still open, this call does nothing, and the close of that
    // cycle arms the next wait.
    self->CheckConnection();
}

void M_Connection::CheckConnection() {
    if (cycleOpen_) return;
    cycleOpen_ = true;
    if (engine::Network::Current().Reachability().Current() ==
        engine::NetworkReachability::NotReachable) {
        CloseCycle(ConnectionResult::NetorkCardDisabled);
        return;
    }
    // Resizing keeps the running flags of existing entries, so a slow probe from an earlier cycle
    // is still known here.
    probes_.resize(websitesToPing.size());
    // Counts every site, including those whose old probe is still running. With two sites and one
    // old probe, only one request is sent, yet two failures are needed to call the cycle offline.
    availableServers = static_cast<int>(websitesToPing.size());
    if (availableServers == 0) {
        CloseCycle(ConnectionResult::CannotReachWebsite);
        return;
    }
    for (std::size_t site = 0; site < probes_.size(); ++site)
        if (!probes_[site].running) StartProbe(site);
}

void M_Connection::StartProbe(std::size_t site) {
    probes_[site].running = true;
    engine::Network::Current().Http().Get(
        websitesToPing[site], {ProbeTimeoutSeconds, ProbeMaxBodyBytes},
        [self = Ref<M_Connection>(this), site](const engine::HttpResponse& response) {
            if (self) self->OnProbeAnswer(site, response);
        });
}

void M_Connection::OnProbeAnswer(std::size_t site, const engine::HttpResponse& response) {
    // Cleared before the open-cycle test: a late answer to a closed cycle must still free its
    // site, or that site would not be probed again.
    if (site < probes_.size()) probes_[site].running = false;
    if (!cycleOpen_) return;
    if (Answered(response)) {
        CloseCycle(ConnectionResult::Working);
        return;
    }
    if (--availableServers <= 0) CloseCycle(ConnectionResult::CannotReachWebsite);
}

void M_Connection::CloseCycle(ConnectionResult result) {
    // Closed before the result is applied, so answers from slower probes return early in
    // OnProbeAnswer.
    cycleOpen_ = false;
    CompleteMethod(result);
}

void M_Connection::CompleteMethod(ConnectionResult result) {
    if (result != lastConnectionResult)
        Debug::Log(fmt::format("Connection => {}", ResultName(result)));
    if (result != ConnectionResult::Working) {
        if (ActiveBuildIndex() == build_index::Game) {
            ShowOverlay(true);
            // Saved on the first failure only. At speed 1.1 the first failed cycle stores 1.1 and
            // sets 0; the next one finds 0 but pausing_ is already true, so 1.1 is kept.
            if (!pausing_) LastTimeScale = Time::timeScale();
            pausing_ = true;
            Time::SetTimeScale(0.f);
        }
        isConnected = false;
    } else {
        if (pausing_) EndPause(LastTimeScale);
        isConnected = true;
        ShowOverlay(false);
    }
    lastConnectionResult = result;
    // The single place where a finished cycle leads to the next. A cycle run by hand with no loop
    // running ends here.
    if (loopRunning_) Arm(result == ConnectionResult::Working ? kOnlineWaitMs : kOfflineWaitMs);
}

void M_Connection::EndPause(float scale) {
    // Without a pause of our own the time scale is left alone, as another screen may have set it.
    if (!pausing_) return;
    pausing_ = false;
    Time::SetTimeScale(scale);
}

void M_Connection::ShowOverlay(bool show) {
    if (GameObject* overlay = CanvasGO.Get()) overlay->SetActive(show);
}

void M_Connection::CloseUnlockPage() {
    if (IShop* shop = shop_.OrFindByName("M_Shop")) shop->CloseUnlockPage();
}

void M_Connection::Surrender() {
    // Cleared directly instead of through EndPause, so play speed is set even when no pause is on,
    // and a later working cycle does not write LastTimeScale over it.
    pausing_ = false;
    Time::SetTimeScale(PlaySpeed);
    ShowOverlay(false);
    CloseUnlockPage();
    Engine::Instance().Scenes().LoadScene(build_index::MetaScene);
}

void M_Connection::Do() {
    std::vector<GameObject*> roots;
    if (const engine::Scene* persistent = Engine::Instance().Scenes().PersistentScene())
        persistent->GetRootGameObjects(roots);
    for (GameObject* root : roots)
        if (root->name != gameObject()->name) Destroy(root);
    RestartStep(Ref<M_Connection>(this));
}

Task M_Connection::RestartStep(Ref<M_Connection> self) {
    co_await Task::Delay(kRestartWaitMs);
    if (!self) co_return;
    self->EndPause(self->PlaySpeed);
    self->ShowOverlay(false);
    Engine::Instance().Scenes().LoadScene(build_index::Opening);
}

void M_Connection::PopUpNoConnectivity(const std::string& text, Transform* container) {
    // Without a container the toast goes under a canvas of the active scene, searching active root
    // objects only.
    if (container == nullptr) container = FirstSceneCanvas();
    NotificationToast::Play(ShopNotificationPrefab, container, text);
}

}  // namespace game
