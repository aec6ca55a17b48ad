// Fixture of the connectivity monitor tests: the three scenes (empty), a cohort stub on "M_AB",
// a stand-in shop that counts closed unlock pages, and a monitor with a plain overlay object,
// probing two sites through the world's scripted network unless a test sets another client.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/m_connection.h"
#include "common/ab.h"
#include "common/i_cohort_source.h"
#include "common/i_shop.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "tests/ads/ad_test.h"

namespace game::testing {

class CohortStub : public MonoBehaviour, public ICohortSource {
public:
    int cohort = static_cast<int>(AB::Connectivity);
    int CurrentCohort() const override { return cohort; }
};

class ShopStub : public MonoBehaviour, public IShop {
public:
    int closedPages = 0;
    void SetShopActive(bool) override {}
    void CloseUnlockPage() override { ++closedPages; }
};

class ConnectionTest : public AdTest {
protected:
    static constexpr const char* kHttps = "https://probe.test/";
    static constexpr const char* kHttp = "http://probe.test/";

    ConnectionTest() {
        world.engine().Scenes().Register("Opening", 0, [this] {
            if (openingScene) openingScene();
        });
        world.engine().Scenes().Register("MetaScene", 1, [] {});
        world.engine().Scenes().Register("Game", 2, [] {});
        cohort = Persistent("M_AB")->AddComponent<CohortStub>();
        shop = Persistent("M_Shop")->AddComponent<ShopStub>();
    }

    static GameObject* Persistent(const char* name) {
        GameObject* object = GameObject::Create(name);
        DontDestroyOnLoad(object);
        return object;
    }

    /// A started monitor probing `sites`, its loop armed as start-up arms it.
    M_Connection* StartMonitor(std::vector<std::string> sites = {kHttps, kHttp}) {
        world.engine().BeginConstruction();
        GameObject* object = GameObject::Create("M_Connection");
        monitor = object->AddComponent<M_Connection>();
        monitor->websitesToPing = std::move(sites);
        GameObject* overlay = GameObject::Create("Overlay", object->transform());
        monitor->CanvasGO = overlay;
        world.engine().EndConstruction();
        monitor->CheckConnectionAsyncLoop(1000);
        world.StepFrame();
        return monitor;
    }

    void Open(const char* scene) {
        world.engine().Scenes().LoadScene(scene);
        world.StepFrames(2);
    }

    void Answer(const std::string& url, long status) {
        world.http().SetResponse(url, {status, "ok", "", false});
    }
    void Fail(const std::string& url) {
        world.http().SetResponse(url, {0, "", "Could not connect", true});
    }
    void AnswerAll(long status) {
        Answer(kHttps, status);
        Answer(kHttp, status);
    }
    void FailAll() {
        Fail(kHttps);
        Fail(kHttp);
    }

    int RequestsTo(const std::string& url) {
        int count = 0;
        for (const auto& request : world.http().Requests())
            if (request.url == url) ++count;
        return count;
    }
    bool OverlayShown() const { return monitor->CanvasGO->activeSelf(); }

    /// Steps until the monitor's result is `result` (after at least one new cycle).
    bool RunUntilResult(ConnectionResult result, int maxFrames = 1200) {
        const std::size_t before = world.http().Requests().size();
        return world.RunUntil(
            [&] {
                return world.http().Requests().size() > before &&
                       world.http().PendingCount() == 0 && monitor->lastConnectionResult == result;
            },
            maxFrames);
    }

    /// What the opening scene builds (nothing unless set).
    std::function<void()> openingScene;
    CohortStub* cohort = nullptr;
    ShopStub* shop = nullptr;
    M_Connection* monitor = nullptr;
};

}  // namespace game::testing
