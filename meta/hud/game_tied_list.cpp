/*
 * Fills the ranking rows from the level's ordering when the panel is enabled, then settles the
 * outcome by comparing the first entry with the hero. Names and levels are copied from the HUD
 * labels tied to each actor, so those must be bound beforehand. The record is saved last, after
 * any coins are added.
 */
#include "meta/hud/game_tied_list.h"

#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "shell/audio_manager.h"
#include "shell/game_data_manager.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// A missing label gives an empty string, so the row still shows, only blank.
std::string TextOf(const Ref<Text>& label) {
    return label ? label->text() : std::string();
}

}  // namespace

void GameTiedList::OnEnable() {
    Level* level = Level::Singleton();
    if (level == nullptr) return;
    const std::vector<Actor*> ranking = level->ReOrderLeaderBoard();
    // Rows past the end of the ranking get nullptr and are hidden: with 6 slots and 4 actors, rows
    // 4 and 5 disappear.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        FillRow(slots[i], i < static_cast<int>(ranking.size()) ? ranking[i] : nullptr);
    // An empty ranking counts as a loss; the emptiness test also guards the access to entry 0.
    const bool heroFirst = !ranking.empty() && ranking[0] == Hero::Singleton();
    AudioManager* audio = AudioManager::Singleton.Get();
    if (heroFirst) {
        if (WinButton) WinButton->SetActive(true);
        if (audio != nullptr) audio->Play(AudioType::Win);
    } else {
        if (GameManager* manager = GameManager::Singleton()) manager->GameEnd = true;
        if (FailButton) FailButton->SetActive(true);
        if (audio != nullptr) audio->Play(AudioType::Fail);
        // Saved at once, so the consolation coins survive the app ending before another save.
        if (UserDataManager* data = UserDataManager::Singleton()) data->AddMoney(kConsolationCoins);
    }
    if (GameDataManager* data = GameDataManager::singleton.Get()) data->SaveProgress(false);
}

void GameTiedList::FillRow(Slot& slot, const Actor* actor) {
    if (actor == nullptr) {
        if (slot.objectSelf) slot.objectSelf->SetActive(false);
        return;
    }
    // Switched on explicitly because an earlier enable with fewer actors may have hidden this row.
    if (slot.objectSelf) slot.objectSelf->SetActive(true);
    if (slot.name) {
        slot.name->color = actor->color;
        slot.name->SetText(TextOf(actor->leaderBoardElements.NameTmp));
    }
    if (slot.CastleLevel) slot.CastleLevel->SetText(TextOf(actor->leaderBoardElements.LevelTmp));
}

}  // namespace game
