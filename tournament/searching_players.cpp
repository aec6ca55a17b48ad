/*
 * Runs the matchmaking overlay as two coroutines. Start launches Connect, which only changes
 * captions, while SetupMeta, started from outside, swaps the header for the list, reveals enemies
 * at a fixed pace and then signals completion. The names shown are also stored in
 * FakeNames::FakeAINames, under the same index as the enemy.
 */
#include "tournament/searching_players.h"

#include <algorithm>
#include <string>

#include "arena/actors/enemy.h"
#include "arena/castles/castle.h"
#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "shell/quellon_localizer.h"

namespace game {

void SearchingPlayers::Awake() {
    singleton = this;
    if (CanvasGroup) CanvasGroup->alpha = 1.f;
}

void SearchingPlayers::Start() {
    StartCoroutine(Connect());
}

Routine SearchingPlayers::Connect() {
    // The list stays hidden until SetupMeta shows it again.
    ShowContainer(AISearchingNames[0], false);
    SetHeader("Connecting to the Server...");
    for (const Ref<Text>& row : AISearchingNames)
        if (row) row->SetText("");
    co_await WaitForSeconds(kLeadSeconds);
    SetHeader("Succesfully connected");
}

void SearchingPlayers::ShowContainer(const Ref<Text>& child, bool show) {
    // Switches the parent object, so whatever else sits in the container goes with the text.
    if (child && child->transform()->parent() != nullptr)
        child->transform()->parent()->gameObject()->SetActive(show);
}

void SearchingPlayers::SetHeader(const char* text) {
    if (HeaderTmp) HeaderTmp->SetText(QuellonLocalizer::Localize(text));
}

Routine SearchingPlayers::SetupMeta(std::function<void()> callback) {
    if (Taptostart) Taptostart->SetActive(false);
    ShowContainer(HeaderTmp, false);
    const Ref<Level> level = Level::Singleton();
    co_await WaitForSeconds(kLeadSeconds);
    ShowContainer(AISearchingNames[0], true);
    co_await WaitForSeconds(kRowSeconds);
    const int enemies = level ? static_cast<int>(level->Enemies.size()) : 0;
    if (enemies > FakeNames::kMatchSlots)
        Debug::LogError(fmt::format("SearchingPlayers: {} enemies, only the first {} are revealed",
                                    enemies, FakeNames::kMatchSlots));
    // The cap keeps i inside AISearchingNames, which has kMatchSlots rows. The level is tested on
    // each pass because other code can run during the waits.
    for (int i = 0; i < std::min(enemies, FakeNames::kMatchSlots) && level; ++i) {
        RevealEnemy(*level, i);
        co_await WaitForSeconds(kRowSeconds);
    }
    if (HeaderRect) UiTweens::AnchorPosY(HeaderRect.Get(), kHeaderOutY, kSlideSeconds);
    if (ListRect) UiTweens::AnchorPosY(ListRect.Get(), kListOutY, kSlideSeconds);
    if (CanvasGroup) UiTweens::Fade(CanvasGroup.Get(), 0.f, kSlideSeconds);
    // The slides and the fade have only been started at this point; listeners and then the
    // callback run without waiting for them.
    Onbootcompleted.Invoke();
    Onbootcompleted.Clear();
    if (callback) callback();
}

void SearchingPlayers::RevealEnemy(Level& level, int i) {
    std::string name = FakeNames::GetRandomName();
    // Row 0 reads "2. " and its name, so the list has no number 1; the log below calls the same
    // enemy opponent 1.
    if (const Ref<Text>& row = AISearchingNames[i])
        row->SetText(QuellonLocalizer::Localize(std::to_string(i + 2) + ". " + name));
    if (Enemy* enemy = level.Enemies[i].Get()) {
        enemy->gameObject()->SetActive(true);
        if (!enemy->Castles.empty() && enemy->Castles[0])
            enemy->Castles[0]->gameObject()->SetActive(true);
    }
    Debug::Log(fmt::format("Matchmaking => opponent {} is \"{}\"", i + 1, name));
    // The move comes last because the row and the log still need the name.
    FakeNames::FakeAINames[i] = std::move(name);
}

}  // namespace game
