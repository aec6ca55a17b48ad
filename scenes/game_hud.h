// The `Game` scene's screens: the HUD canvas with its screen controller and match clock (standings
// rows, clock, half-time banner, pop-ups, tutorial overlay, settings, the lose, time-up and win
// screens) and the matchmaking overlay above it, laid out on the 1080x1920 portrait reference.
//
// The match length comes from the assets folder's "match.json" ({"matchSeconds": 120}).
// The overlay must exist before the level spawns (the level subscribes to it when created). The
// name table is loaded from the assets folder the first time a `Game` scene is built.
#pragma once

namespace game {
class UIManager;
}

namespace scenes {

/// The match length in clock seconds when the assets' match settings ("match.json") give none.
inline constexpr float kDefaultMatchSeconds = 120.f;

game::UIManager* BuildGameHud();
/// The match length from the assets' match settings; a missing or bad value is logged and the
/// default is kept.
float MatchSeconds();

}  // namespace scenes
