// PopupView: a yes/no popup made from the resource prefab "PopupView" (buttons "closeButton",
// "Panel/yesButton", "Panel/noButton", "Panel/yesButton1", "Panel/noButton1", texts "Title" and
// "DesText"). Nothing in the game opens it.
//
// Closing the popup (its close button) answers false, like "no". The answer is taken before the
// popup is destroyed, because destroying it forgets the callback.
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "common/static_state.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class PopupView : public MonoBehaviour {
public:
    static inline SingletonSlot<PopupView> instance;
    static inline Ref<RectTransform> s_popup;
    static inline std::function<void(bool)> s_callback;
    static inline const bool resetListed_ = StaticState::Add([] { s_callback = nullptr; });

    Ref<Button> closeButton, yesBtn, noBtn, yesBtn1, noBtn1;
    Ref<Text> descriptionText, titleText;

    /// The popup, made from its resource when none is open; nullptr without the resource.
    static PopupView* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Returns nothing useful (always nullptr), as callers expect.
    void* Show(std::function<void(bool)> callback, const std::string& descriptionStr,
               bool withYesBtn, bool withCloseButton);
    template <typename T>
    static bool Method(bool parameter) {
        return parameter;
    }

    void OnClose();
    void OnOK() { Answer(true); }
    void OnOK1() { Answer(true); }
    void OnCancel() { Answer(false); }
    void OnCancel1() { Answer(false); }
    void OnCancel2() { Answer(false); }

private:
    void Answer(bool yes);
};

}  // namespace game
