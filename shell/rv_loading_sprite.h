// RVLoadingSprite: sits on a rewarded-video button. While no rewarded video is ready it shows the
// spinning "LoadingWheel" in the button's image and keeps the button unclickable; it asks the ad
// core for one new load whenever the last load has finished.
//
// Cycle: enable -> 0.2 s of game time -> 0.1 s of real time -> check. Disabling stops the spin and
// withdraws the ready notice.
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class RVLoadingSprite : public MonoBehaviour {
public:
    static constexpr const char* kLoadingSprite = "LoadingWheel";

    std::string LoadingSprite;
    Ref<Image> DefaultImage;
    Ref<Button> RVButton;
    bool HandleInteractivity = true;
    std::string EventName;
    bool Report = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void PrepareCheckRV(bool click);
    void DoCheckRV();
    void OnRVReady(bool success);
    void OnRVReady1(bool success);
    void OnEnableFalse();
    bool Spinning() const { return _spinning; }

private:
    /// `OnRVReady` as the facade's loaded handler, holding this spinner by a Ref.
    std::function<void(bool)> ReadyHandler();
    void RestoreImage();
    void SetClickable(bool clickable);

    Tween _currentTween;
    std::string _defaultSprite;
    bool _hasDefault = false;
    Color _defaultColor = Color::white;
    bool _suscribed = false;
    bool _spinning = false;
};

}  // namespace game
