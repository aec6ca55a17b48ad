// The question-card screen of the `Game` scene: a canvas above the HUD with the card panel
// (`QuestionCanvasController`), three cards tapped with the pointer, each a picture and the name
// of its power-up, and the panel's fade-in ("CardSelectionUI") and fade-out ("Close") states,
// which play while the match is stopped. The card table is read from the assets folder's
// "cards.json" the first time the screen is built.
#pragma once

#include <filesystem>

namespace game {
class QuestionCanvasController;
}

namespace scenes {

class QuestionCardsView {
public:
    static game::QuestionCanvasController* Build();
    /// Registers the card table of `file`; false (logged) when it cannot be read.
    static bool RegisterCardTable(const std::filesystem::path& file);
};

}  // namespace scenes
