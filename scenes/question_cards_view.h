// The question-card screen of the `Game` scene: a layer over the HUD with the card panel
// (`QuestionCanvasController`), three cards tapped with the pointer, each a picture and the name
// of its power-up, on a dimmed panel whose canvas group the controller fades in and out. The card
// table is read from the assets folder's "cards.json" the first time the screen is built.
#pragma once

#include <filesystem>

namespace engine {
class Transform;
}

namespace game {
class QuestionCanvasController;
}

namespace scenes {

class QuestionCardsView {
public:
    /// The screen as the last child of the HUD canvas `hud`, so it covers the HUD.
    static game::QuestionCanvasController* Build(engine::Transform* hud);
    /// Registers the card table of `file`; false (logged) when it cannot be read.
    static bool RegisterCardTable(const std::filesystem::path& file);
};

}  // namespace scenes
