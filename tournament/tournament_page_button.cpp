/*
 * Joins a UI button to the tournament, leaving the action itself to subclasses through OnClick.
 */
#include "tournament/tournament_page_button.h"

#include "engine/core/game_object.h"
#include "shell/audio_groups.h"
#include "tournament/m_tournament.h"

namespace game {

void TournamentPageButton::Awake() {
    if (!CurrentButton) CurrentButton = GetComponent<Button>();
}

void TournamentPageButton::OnEnable() {
    if (CurrentButton) CurrentButton->onClick.Add(this, &TournamentPageButton::Click);
}

void TournamentPageButton::OnDisable() {
    // Mirrors the Add in OnEnable, so disabling and enabling again does not stack handlers.
    if (CurrentButton) CurrentButton->onClick.Remove(this, &TournamentPageButton::Click);
}

void TournamentPageButton::Click() {
    if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayButton(0.6f);
    // With no tournament found, the click still sounds but does nothing more.
    if (M_Tournament* tournament = M_Tournament::I()) OnClick(*tournament);
}

}  // namespace game
