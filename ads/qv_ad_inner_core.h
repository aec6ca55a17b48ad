// `QVAdInnerCore`: the ad core, the one object through which the game reaches advertising.
//
// Made before the first scene by `Initialize::Initializes` (or by `Instance()` when none lives),
// it sets the SDK bridge up in its creation (Awake), registers its handlers on the bridge's
// listener records and keeps the ad state in class-wide fields shared by every core object.
//
// Threads: the SDK may answer on any thread. Handlers that change ad state or call back into the
// game are handed to the main thread through `VantorMainThreadDispatcher` and run during its next
// Update, in the order reported; a handed-over callback whose core has been destroyed is dropped.
// The handlers that run at once on the reporting thread only log or ask the bridge for a load
// (plus the set-up handler and the splash end). The request operations are main thread only.
// A destroyed core takes its handlers off the records it made, so no late answer reaches it.
//
// Sections: lifecycle and set-up; request operations; SDK answer handlers.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ads/const_string.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "common/static_state.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class QvSplashListener;
class SdkInitListener;
class SetInterstitialListener;
class SetNativeBannerListener;
class SetNativeListener;
class SetRewardListener;

class QVAdInnerCore : public MonoBehaviour {
public:
    /// Native placements in preload order.
    static constexpr std::array<std::string_view, 4> tagArr = {
        ConstString::reviveTag, ConstString::shopTag, ConstString::championshipTag,
        ConstString::failTag};

private:
    /// The class-wide ad state of one run, with its starting values.
    struct SharedState {
        std::string nativeSceneTag = "fullscreen";
        bool splash_completed = false;
        bool banner_isshowing = false;
        bool banner_loaded = false;
        std::string currentShowingNativeTag;
        std::string splashShowedTag;
        std::string splashShowedTagEventName;
        std::string currentChannel;
        bool OnAdReward = false;
        bool RewardLoaded = false;
        bool RewardLoadedResult = false;
        std::function<void()> onBannerShow;
        std::function<void()> onBannerClose;
        std::shared_ptr<SetNativeListener> setNativeListener;
        std::vector<std::string> tagList{tagArr.begin(), tagArr.end()};
    };
    static SharedState shared_;

public:
    bool _initialized = false;
    std::function<void()> _interstitialDismissAction;
    std::function<void(bool)> _rewardedVideoDismissAction;
    bool nativeAdViewShowing = false;

    Event<> IInitialized;
    Event<std::string, double> IOnBannerReady;
    Event<std::string> IOnBannerFail;
    Event<std::string> IOnBannerClick;
    Event<std::string, double> IOnInterstitialReady;
    Event<std::string> IOnInterstitialFail;
    Event<> IOnInterstitialShow;
    Event<std::string> IOnInterstitialFailToShow;
    Event<std::string> IOnInterstitialClick;
    Event<> IOnInterstitialDismiss;
    Event<int> IOnInterstitialStatusChange;
    Event<std::string, double> IOnRewardedReady;
    Event<std::string> IOnRewardedFail;
    Event<> IOnRewardedShow;
    Event<std::string> IOnRewardedFailToShow;
    Event<std::string> IOnRewardedClick;
    Event<> IOnRewardedComplete;
    Event<> IOnRewardedDismiss;
    Event<int> IOnRewardedStatusChange;
    Event<bool> OnRewardedAdLoadSuccess;

    // Class-wide state (one set per run; see SharedState for the starting values).
    static inline std::string& nativeSceneTag = shared_.nativeSceneTag;
    static inline bool& splash_completed = shared_.splash_completed;
    static inline bool& banner_isshowing = shared_.banner_isshowing;
    static inline bool& banner_loaded = shared_.banner_loaded;
    static inline std::string& currentShowingNativeTag = shared_.currentShowingNativeTag;
    static inline std::string& splashShowedTag = shared_.splashShowedTag;
    static inline std::string& splashShowedTagEventName = shared_.splashShowedTagEventName;
    static inline std::string& currentChannel = shared_.currentChannel;
    /// The rewarded video on screen has granted its reward.
    static inline bool& OnAdReward = shared_.OnAdReward;
    /// A rewarded video is loaded and ready to show; what the facade reports as available.
    static inline bool& RewardLoaded = shared_.RewardLoaded;
    /// The last rewarded load has finished (loaded or failed); the spinner clears it.
    static inline bool& RewardLoadedResult = shared_.RewardLoadedResult;
    static inline std::function<void()>& onBannerShow = shared_.onBannerShow;
    static inline std::function<void()>& onBannerClose = shared_.onBannerClose;
    static inline std::shared_ptr<SetNativeListener>& setNativeListener = shared_.setNativeListener;
    /// Native placements still to preload; it only shrinks.
    static inline std::vector<std::string>& tagList = shared_.tagList;
    /// The thread that first used the class: the main thread, since that is the core's creation.
    static inline const std::thread::id mainThreadId = std::this_thread::get_id();

    /// Puts the class-wide state back to its starting values, as in a new run (tests).
    static void ResetSharedState();
    static inline const bool resetListed_ = StaticState::Add(&ResetSharedState);

    static bool IsMainThread();

    /// The registered core; else the first live one, registered; else a new persistent object
    /// "QVAdInnerCore" whose creation sets the SDK up again. Never null. Main thread only.
    static QVAdInnerCore* Instance();

    /// Waits `delaySeconds` of scaled game time, then runs `action`; start it on a component.
    static Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);

    void Awake() override;
    void OnDestroy() override;

    /// Runs the SDK set-up once per object.
    void Initialize();
    void initOrvantaSDK();

    // Request operations (main thread).
    void ShowBannerAd();
    void hideNativeBanner();
    bool IsBannerAvailable() const;
    void loadInterstitial();
    bool isInterstitialAvailable() const;
    /// Calls `interstitialDismissAction` at once, before any ad shows, and once more if a show
    /// fails. Not ready: asks for a load instead of a show.
    void showInterstitial(std::function<void()> interstitialDismissAction,
                          std::string_view eventName);
    void loadRewardedVideo();
    bool isRewardedVideoAvailable() const;
    /// Not ready (the bridge's own test): asks for a load and never calls `onComplete`. Ready:
    /// `onComplete(watched)` after the close, or `onComplete(false)` if the show fails.
    void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view eventName);
    void loadNativeAd(const std::string& sceneTag, bool inter, double f);
    /// One step of the native preload chain; `taglist` is ignored.
    void newLoadNativeAd(const std::string& tag, bool taglist);
    void loadNatives(const std::string& tag);
    bool isAvailableNativeAd(const std::string& sceneTag) const;
    void showNativeAd(const std::string& sceneTag, const std::string& eventName);
    void destoryNative(const std::string& sceneTag);

private:
    template <typename... Args>
    using Handler = void (QVAdInnerCore::*)(Args...);

    template <typename... Args>
    void Listen(Event<Args...>& event, Handler<Args...> handler);
    template <typename... Args>
    void ListenOnMainThread(Event<Args...>& event, Handler<Args...> handler);
    static void HandOver(std::function<void()> work);

    void SetUpNativeBanner();
    void SetUpInterstitial();
    void SetUpReward();
    void SetUpNative();
    void AdvanceNativeChain(const std::string& tag);

    // Set-up and splash.
    void OnSdkInitSuccess(std::string channel, std::string thirdAppId, std::string thirdAppKey,
                          std::string splashId, std::string bannerId, std::string nativeId,
                          std::string interstitialId, std::string rewardId,
                          std::string umeng_appkey, std::string reyun_appkey,
                          std::string faxing_appid);
    void OnSplashEnd();
    void OnWillPresentSplash();
    // Native banner.
    void OnNativeBannerInitSuccess();
    void OnNativeBannerLoaded();
    void OnNativeBannerShow();
    void OnNativeBannerClosed();
    // Interstitial.
    void OnInterstitialInitSuccess();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(int code, std::string msg);
    void OnInterstitialShow();
    void OnInterstitialShowFailed(int code, std::string msg);
    void OnInterstitialClosed();
    // Rewarded.
    void OnRewardInitSuccess();
    void OnRewardLoaded();
    void OnRewardLoadFailed(int code, std::string msg);
    void OnRewardShow();
    void OnRewardGranted();
    void OnRewardShowFailed(int code, std::string msg);
    void OnRewardClosedReported();
    void OnRewardClosed();
    // Native.
    void OnNativeLoaded(std::string tag);
    void OnNativeLoadFailed(std::string tag, int code, std::string msg);
    void OnNativeRenderSuccess(std::string tag);
    void OnNativeRenderFailed(std::string tag);
    void OnNativeShow(std::string tag);
    void OnNativeClosed(std::string tag);

    static inline SingletonSlot<QVAdInnerCore> _instance;

    // The records this core made, so it can take its handlers off them when it goes.
    std::shared_ptr<SdkInitListener> sdkInitListener_;
    std::shared_ptr<QvSplashListener> splashListener_;
    std::shared_ptr<SetNativeBannerListener> nativeBannerListener_;
    std::shared_ptr<SetInterstitialListener> interstitialListener_;
    std::shared_ptr<SetRewardListener> rewardListener_;
    std::shared_ptr<SetNativeListener> nativeListener_;
};

}  // namespace game
