// IBonusItem: the bonus shop item a rewarded screen may show beside its own reward (the widget
// lives above the match, so the match reaches it through this).
#pragma once

namespace game {

class IBonusItem {
public:
    virtual ~IBonusItem() = default;
    /// Shows or hides the widget.
    virtual void ShowBonus(bool shown) = 0;
    /// Grants the picked item; nothing without one.
    virtual void GivePrice() = 0;
};

}  // namespace game
