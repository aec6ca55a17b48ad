// UnlockSystem: the skin-unlock page shown after a win. For now opening shows the page and
// closing hides it; the page's own content and buttons come with the level-end rewards.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class UnlockSystem : public MonoBehaviour {
public:
    /// Shows the page; `isTutorial` is kept for the page's own flow.
    void Open(bool isTutorial) {
        openedForTutorial = isTutorial;
        gameObject()->SetActive(true);
    }
    void Close() { gameObject()->SetActive(false); }

    bool openedForTutorial = false;
};

}  // namespace game
