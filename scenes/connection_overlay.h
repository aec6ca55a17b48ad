// The connectivity monitor's scene data: the no-connection overlay with its surrender button,
// built under the persistent "M_Connection" object (hidden), the toast template and the play
// speed a surrender returns to.
#pragma once

namespace game {
class M_Connection;
}

namespace scenes {

class ConnectionOverlay {
public:
    /// Above every screen, the scene covers and the loading labels too: offline it is the one
    /// screen that takes presses, also when it stops time while a cover is still lifting.
    static constexpr int kSortingOrder = 1100;

    static void Build(game::M_Connection& monitor);
};

}  // namespace scenes
