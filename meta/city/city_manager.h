// CityManager: the meta city of the menu's Base tab, bought step by step with coins.
//
// Stage s of `parts` is shown while the city stands at step s (the last stage is the finished
// city, so `parts.size() - 1` steps can be bought); step s + 1 costs `prices[s]`. A purchase takes
// the coins and saves the record and "Step" before its animation runs, so a purchase cut short by a
// scene change is never lost. The step's animation stands where clips with events would: the
// `close` object of the new step's record punches, then `EndAnimation` swaps the stages and raises
// the `open` object's children, then `FinishAnimations` lets the next purchase start.
//
// Leaving the Base tab in the middle of a purchase stops its routine (its object goes inactive);
// coming back restores the city's interface and lets purchases start again.
#pragma once

#include <functional>

#include <string>
#include <vector>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ButtonBase;
class UserDataManager;

class CityManager : public MonoBehaviour {
public:
    /// The progress bar counts this many steps.
    static constexpr int kProgressSteps = 28;
    /// From this step on the second city camera frames the city.
    static constexpr int kSecondCameraStep = 14;

    struct Infos {
        Ref<GameObject> close;
        Ref<GameObject> open;
    };

    static inline SingletonSlot<CityManager> Singleton;

    int MoneyAmount = 0;
    Ref<Text> MoneyText;
    Ref<Text> ButtonText;
    Ref<Text> Price;
    Ref<Text> Price2;
    std::vector<int> prices;
    std::vector<Ref<GameObject>> parts;
    Ref<CanvasGroup> cg;
    std::vector<Infos> levelInfos;
    float fakeMoney = 0.f;
    Ref<GameObject> FirstCamera;
    Ref<GameObject> FirstCamera2;
    Ref<GameObject> activeFirstCamera;
    Ref<Text> LvlText;
    Ref<RectTransform> RectTransformFill;
    Ref<Text> RectTransformFillText;
    Ref<ButtonBase> Upgradebutton;
    Ref<ButtonBase> PlayButton;

    /// "s / 1000" rounded up: 0, 36, 72, ... 500 at step 14, 1000 at step 28.
    static std::string ProgressText(int step);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    int StepCount() const { return Step; }
    bool IsAvailable() const { return isAvailable; }
    /// The price of the next step (the last entry once every step is bought).
    int CurrentPrice() const;
    bool HasStepLeft() const { return Step < static_cast<int>(parts.size()) - 1; }

    /// Stores "FirstMeta" = 1 and goes to the `Game` scene.
    void Play();
    void EndAnimation(int StepNumber);
    void FinishAnimations();
    void ChooseCamera();
    void Starter();

private:
    Routine StartCity();
    Routine Purchase();
    void OnUpgradeClick();
    void OnPlayClick();
    /// Shows the step; `onFilled` runs when the fill bar has reached it.
    void ProgressDisplay(std::function<void()> onFilled = {});
    void PlayStepAnimation(int step);
    void ShowInterface(bool show);

    int Step = 0;
    bool isAvailable = false;
    bool purchaseRunning_ = false;
    bool purchaseCut_ = false;
    Ref<game::UserDataManager> userdatamanager;
    int isFirstPlay = 0;
};

}  // namespace game
