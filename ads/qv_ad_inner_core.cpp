/*
 * Drives the game's ads through VantorAdManager, from SDK set-up to loading, showing and
 * answering. Awake asks for the SDK's state, and the successful answer creates one listener record
 * per ad format and starts the first loads. Most answers are queued to VantorMainThreadDispatcher,
 * while a few handlers run on whichever thread triggers them. Banner flow rests on three shared
 * flags, splash_completed, banner_loaded and banner_isshowing, and native placements load one
 * after another through tagList.
 */
#include "ads/qv_ad_inner_core.h"

#include <algorithm>

#include "ads/const_channel.h"
#include "ads/delayed_action.h"
#include "ads/event_string.h"
#include "ads/qv_splash_listener.h"
#include "ads/sdk_init_listener.h"
#include "ads/set_interstitial_listener.h"
#include "ads/set_native_banner_listener.h"
#include "ads/set_native_listener.h"
#include "ads/set_reward_listener.h"
#include "ads/util.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"

namespace game {
namespace {

// Passed as the network name with each ready event, whatever ad was loaded.
constexpr const char* kNetworkName = "fake_networkname";
// The ready value is a single-precision 1.23 widened to double, as the SDK reports it.
constexpr double kReadyValue = static_cast<double>(1.23f);
// Seconds of game time between two native loads on the "oppo" channel.
constexpr float kOppoNativeDelay = 1.f;
constexpr double kNativeGravity = 0.45;

// Describes the thread that calls it, so a handler's log line shows where that handler ran.
std::string MainThreadLine() {
    return QVAdInnerCore::IsMainThread() ? "IsMainThread  yes" : "IsMainThread  not mainthread";
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

template <typename F, typename... Args>
void CallIfSet(const F& callback, Args... args) {
    // Calling an empty std::function throws, and callers may leave these callbacks unset.
    if (callback) callback(args...);
}

}  // namespace

QVAdInnerCore::SharedState QVAdInnerCore::shared_;

// ---- Lifecycle and set-up -------------------------------------------------------------------

void QVAdInnerCore::ResetSharedState() {
    shared_ = SharedState{};
}

bool QVAdInnerCore::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

QVAdInnerCore* QVAdInnerCore::Instance() {
    // Looks for a core already in the scene before making one, so calling this early does not
    // create a second.
    if (QVAdInnerCore* found = _instance.OrFindOfType()) return found;
    // The new core registers itself (and persists) in its Awake, inside AddComponent.
    GameObject* holder = GameObject::Create("QVAdInnerCore");
    QVAdInnerCore* created = holder->AddComponent<QVAdInnerCore>();
    _instance = created;
    return created;
}

Routine QVAdInnerCore::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    return DelayedAction(std::move(action), delaySeconds);
}

void QVAdInnerCore::Awake() {
    // Only the first core takes the slot and persists; a further one still runs Initialize but
    // leaves the slot alone.
    if (!_instance) {
        _instance = this;
        DontDestroyOnLoad(gameObject());
    }
    Initialize();
}

void QVAdInnerCore::OnDestroy() {
    // A core that never held the slot must not empty it for the one that does.
    if (_instance == this) _instance = nullptr;
    // The bridge keeps these records, and handlers added by Listen hold a raw pointer to this
    // core, so they must come off before it goes. A record is null if its set-up never ran.
    if (sdkInitListener_) sdkInitListener_->RemoveHandlersOf(this);
    if (splashListener_) splashListener_->RemoveHandlersOf(this);
    if (nativeBannerListener_) nativeBannerListener_->RemoveHandlersOf(this);
    if (interstitialListener_) interstitialListener_->RemoveHandlersOf(this);
    if (rewardListener_) rewardListener_->RemoveHandlersOf(this);
    if (nativeListener_) nativeListener_->RemoveHandlersOf(this);
}

void QVAdInnerCore::Initialize() {
    Debug::Log("InnerCore Initialize will init Orvanta SDK");
    // A repeated call writes the log line above and then stops here.
    if (_initialized) return;
    initOrvantaSDK();
    _initialized = true;
}

void QVAdInnerCore::initOrvantaSDK() {
    VantorAdManager::reportCustomEvent(
        EventString::scenario_splash_cool,
        Util::contentJson(Util::readyDic(EventString::splash_ready_value)));
    sdkInitListener_ = std::make_shared<SdkInitListener>();
    // Handlers are attached before isSdkInit is called, so an answer that comes at once still
    // finds them.
    Listen(sdkInitListener_->InitSuccess, &QVAdInnerCore::OnSdkInitSuccess);
    splashListener_ = std::make_shared<QvSplashListener>();
    Listen(splashListener_->SplashEnd, &QVAdInnerCore::OnSplashEnd);
    ListenOnMainThread(splashListener_->WillPresentSplash, &QVAdInnerCore::OnWillPresentSplash);
    VantorAdManager::isSdkInit(sdkInitListener_, splashListener_);
}

// Adds a handler that runs directly on the triggering thread.
template <typename... Args>
void QVAdInnerCore::Listen(Event<Args...>& event, Handler<Args...> handler) {
    HandlerKey key;
    // The owner is what RemoveHandlersOf matches in OnDestroy; a handler added without it would
    // stay on the record.
    key.owner = this;
    event.Add(key, [this, handler](Args... args) { (this->*handler)(args...); });
}

// Adds a handler in two stages: the outer function runs on the triggering thread and only queues,
// and the inner one runs the member function later from the dispatcher.
template <typename... Args>
void QVAdInnerCore::ListenOnMainThread(Event<Args...>& event, Handler<Args...> handler) {
    HandlerKey key;
    key.owner = this;
    // A Ref, because queued work can outlive the core: RemoveHandlersOf takes handlers off the
    // event but cannot recall work already queued.
    const Ref<QVAdInnerCore> self(this);
    event.Add(key, [self, handler](Args... args) {
        // The arguments are captured by value, since the trigger's own copies are gone by the time
        // the work runs.
        HandOver([self, handler, args...] {
            if (QVAdInnerCore* core = self.Get()) (core->*handler)(args...);
        });
    });
}

void QVAdInnerCore::HandOver(std::function<void()> work) {
    // On the main thread, make sure a dispatcher lives to run it; other threads only queue.
    if (IsMainThread()) VantorMainThreadDispatcher::Instance();
    VantorMainThreadDispatcher::Enqueue(std::move(work));
}

// Only the first of the eleven strings, the channel, is used.
void QVAdInnerCore::OnSdkInitSuccess(std::string channel, std::string, std::string, std::string,
                                     std::string, std::string, std::string, std::string,
                                     std::string, std::string, std::string) {
    // Handlers of this event run before the channel is stored and before any ad format is set up.
    IInitialized.Invoke();
    // Stored before the native loads start, because AdvanceNativeChain compares it with "oppo"
    // when their answers come in.
    currentChannel = std::move(channel);
    Debug::Log(MainThreadLine());
    SetUpNativeBanner();
    SetUpInterstitial();
    SetUpReward();
    SetUpNative();
    // Must follow SetUpNative: loadNativeAd gives up when there is no native listener. The empty
    // tag starts the chain at the revive placement.
    newLoadNativeAd("", false);
}

void QVAdInnerCore::SetUpNativeBanner() {
    nativeBannerListener_ = std::make_shared<SetNativeBannerListener>();
    // Runs on the triggering thread, as it only asks the bridge for a load; the handlers that
    // touch flags and callbacks are queued.
    Listen(nativeBannerListener_->InitSuccess, &QVAdInnerCore::OnNativeBannerInitSuccess);
    ListenOnMainThread(nativeBannerListener_->OnAdLoaded, &QVAdInnerCore::OnNativeBannerLoaded);
    ListenOnMainThread(nativeBannerListener_->OnAdShow, &QVAdInnerCore::OnNativeBannerShow);
    ListenOnMainThread(nativeBannerListener_->OnAdClosed, &QVAdInnerCore::OnNativeBannerClosed);
    VantorAdManager::initNativeBanner(nativeBannerListener_);
}

void QVAdInnerCore::SetUpInterstitial() {
    interstitialListener_ = std::make_shared<SetInterstitialListener>();
    auto& record = *interstitialListener_;
    ListenOnMainThread(record.InitSuccess, &QVAdInnerCore::OnInterstitialInitSuccess);
    ListenOnMainThread(record.OnAdLoaded, &QVAdInnerCore::OnInterstitialLoaded);
    ListenOnMainThread(record.OnAdLoadedFailed, &QVAdInnerCore::OnInterstitialLoadFailed);
    ListenOnMainThread(record.OnAdShow, &QVAdInnerCore::OnInterstitialShow);
    ListenOnMainThread(record.OnAdShowFailed, &QVAdInnerCore::OnInterstitialShowFailed);
    ListenOnMainThread(record.OnAdClosed, &QVAdInnerCore::OnInterstitialClosed);
    // Comes last, so an immediate InitSuccess finds its handler and the first load follows from
    // it.
    VantorAdManager::initInterstitial(interstitialListener_);
}

void QVAdInnerCore::SetUpReward() {
    rewardListener_ = std::make_shared<SetRewardListener>();
    auto& record = *rewardListener_;
    Listen(record.InitSuccess, &QVAdInnerCore::OnRewardInitSuccess);
    ListenOnMainThread(record.OnAdLoaded, &QVAdInnerCore::OnRewardLoaded);
    ListenOnMainThread(record.OnAdLoadedFailed, &QVAdInnerCore::OnRewardLoadFailed);
    ListenOnMainThread(record.OnAdShow, &QVAdInnerCore::OnRewardShow);
    ListenOnMainThread(record.OnAdReward, &QVAdInnerCore::OnRewardGranted);
    ListenOnMainThread(record.OnAdShowFailed, &QVAdInnerCore::OnRewardShowFailed);
    // The close event has two handlers: this one logs on the reporting thread, and the queued one
    // below does the work.
    Listen(record.OnAdClosed, &QVAdInnerCore::OnRewardClosedReported);
    ListenOnMainThread(record.OnAdClosed, &QVAdInnerCore::OnRewardClosed);
    VantorAdManager::initReward(rewardListener_);
}

// The native record is not handed to the bridge here: every native load passes it.
void QVAdInnerCore::SetUpNative() {
    nativeListener_ = std::make_shared<SetNativeListener>();
    // loadNativeAd passes this member with each request and refuses to load while it is null.
    setNativeListener = nativeListener_;
    auto& record = *nativeListener_;
    ListenOnMainThread(record.OnAdLoaded, &QVAdInnerCore::OnNativeLoaded);
    ListenOnMainThread(record.OnAdLoadedFailed, &QVAdInnerCore::OnNativeLoadFailed);
    Listen(record.OnRenderSuccess, &QVAdInnerCore::OnNativeRenderSuccess);
    Listen(record.OnAdRenderFailed, &QVAdInnerCore::OnNativeRenderFailed);
    ListenOnMainThread(record.OnAdShow, &QVAdInnerCore::OnNativeShow);
    ListenOnMainThread(record.OnAdClosed, &QVAdInnerCore::OnNativeClosed);
}

// ---- Request operations ---------------------------------------------------------------------

void QVAdInnerCore::ShowBannerAd() {
    // Nothing happens during a splash or while a banner is up, so callers may ask at any time, as
    // the close handlers do.
    if (!splash_completed || banner_isshowing) return;
    // With no banner ready this only starts a load; OnNativeBannerLoaded shows the banner when it
    // arrives. banner_isshowing is not set here but when the SDK reports the show.
    if (!VantorAdManager::isNativeBannerReady()) {
        VantorAdManager::loadNativeBanner();
        return;
    }
    CallIfSet(onBannerShow);
    VantorAdManager::showNativeBanner();
}

void QVAdInnerCore::hideNativeBanner() {
    VantorAdManager::hideNativeBanner();
}

bool QVAdInnerCore::IsBannerAvailable() const {
    // Answers from the flag set on load and cleared on close, without asking the SDK.
    return banner_loaded;
}

void QVAdInnerCore::loadInterstitial() {
    VantorAdManager::loadInterstitial();
}

bool QVAdInnerCore::isInterstitialAvailable() const {
    return VantorAdManager::isInterstitialReady();
}

void QVAdInnerCore::showInterstitial(std::function<void()> interstitialDismissAction,
                                     std::string_view eventName) {
    Debug::LogError("GRUM=========== ShowInterstitial");
    // Kept besides being called below, because OnInterstitialShowFailed calls it again; the action
    // has to cope with more than one call.
    _interstitialDismissAction = interstitialDismissAction;
    // Read once, so the reported value and the branch below agree whatever the callback does in
    // between.
    const bool ready = VantorAdManager::isInterstitialReady();
    Util::reportRewardEvent(eventName, ready);
    // The caller goes on now and never waits for the ad.
    CallIfSet(interstitialDismissAction);
    if (ready)
        VantorAdManager::showInterstitial();
    else
        VantorAdManager::loadInterstitial();
}

void QVAdInnerCore::loadRewardedVideo() {
    VantorAdManager::loadReward();
}

bool QVAdInnerCore::isRewardedVideoAvailable() const {
    return VantorAdManager::isRewardReady();
}

void QVAdInnerCore::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view) {
    // With no ad ready, a load starts and onComplete is neither kept nor called.
    if (!VantorAdManager::isRewardReady()) {
        VantorAdManager::loadReward();
        return;
    }
    // Stored before the show, so that an answer given at once already finds it.
    _rewardedVideoDismissAction = std::move(onComplete);
    VantorAdManager::showReward();
}

void QVAdInnerCore::loadNativeAd(const std::string& sceneTag, bool inter, double f) {
    if (!setNativeListener) {
        Debug::LogError("setNative Listener  is null");
        return;
    }
    Debug::Log("NativeAd loadNativeAd sceneTag:" + sceneTag);
    // An inter load passes no placement, which the SDK takes as full screen, and f goes unused.
    // The other branch passes f with fixed sizes and margins, where -1 leaves the size to the SDK.
    if (inter)
        VantorAdManager::loadNative(sceneTag, setNativeListener);
    else
        VantorAdManager::loadNative(sceneTag, -1, -1, f, 0, 0, 25, 25, setNativeListener);
}

// One step of the native chain: drops the tag just answered and loads the next. With revive, fail
// and shop in tagList, an empty tag loads revive; its answer removes revive and loads fail, whose
// answer removes fail and loads shop; the answer for shop empties the list and the chain ends.
void QVAdInnerCore::newLoadNativeAd(const std::string& tag, bool) {
    if (tagList.empty()) return;
    if (tag.empty()) {
        Debug::Log("tag: 传入为空 自动加载第一个");
        // The tag stays in tagList until its answer comes, since the step that handles the answer
        // must find it there.
        loadNatives(std::string(ConstString::reviveTag));
        return;
    }
    const auto found = std::find(tagList.begin(), tagList.end(), tag);
    // An answer for a tag already removed, such as a second load of the same placement, does not
    // move the chain.
    if (found == tagList.end()) return;
    tagList.erase(found);
    if (!tagList.empty()) loadNatives(tagList.front());
}

// Picks the form by placement: shop and championship load full screen, revive and fail positioned.
// Another tag loads nothing, so no answer would come and the chain would stop at it.
void QVAdInnerCore::loadNatives(const std::string& tag) {
    if (tag == ConstString::shopTag || tag == ConstString::championshipTag)
        loadNativeAd(tag, true, kNativeGravity);
    else if (tag == ConstString::reviveTag || tag == ConstString::failTag)
        loadNativeAd(tag, false, kNativeGravity);
}

bool QVAdInnerCore::isAvailableNativeAd(const std::string& sceneTag) const {
    return VantorAdManager::isNativeReady(sceneTag);
}

void QVAdInnerCore::showNativeAd(const std::string& sceneTag, const std::string& eventName) {
    if (!splash_completed) {
        // Holds one request only: a later call during the splash overwrites an earlier one.
        // OnSplashEnd passes the pair back to this method.
        splashShowedTag = sceneTag;
        splashShowedTagEventName = eventName;
        Debug::Log(
            fmt::format("showNativeAd  开屏还未结束先记录下 splashShowedTag： {}    "
                        "splashShowedTagEventName：  {} ",
                        sceneTag, eventName));
        return;
    }
    Debug::LogError("NativeAd showNativeAd sceneTag:" + sceneTag);
    const bool ready = VantorAdManager::isNativeReady(sceneTag);
    // Reported whether or not an ad is ready, so a missed show is recorded too.
    Util::reportRewardEvent(eventName, ready);
    if (!ready) return;
    VantorAdManager::showNative(sceneTag);
    // Set at once, then again from the tag the SDK reports in OnNativeShow.
    currentShowingNativeTag = sceneTag;
}

void QVAdInnerCore::destoryNative(const std::string& sceneTag) {
    // Also forgets a request held back by the splash, so an ad destroyed before the splash ends is
    // not shown afterwards.
    splashShowedTag.clear();
    splashShowedTagEventName.clear();
    VantorAdManager::destoryNative(sceneTag);
    nativeAdViewShowing = false;
    currentShowingNativeTag.clear();
}

// ---- SDK answer handlers --------------------------------------------------------------------

void QVAdInnerCore::OnSplashEnd() {
    // Set first, because ShowBannerAd returns early without it and showNativeAd would only record
    // the request again.
    splash_completed = true;
    if (banner_isshowing || !banner_loaded) return;
    ShowBannerAd();
    if (!splashShowedTag.empty()) showNativeAd(splashShowedTag, splashShowedTagEventName);
}

void QVAdInnerCore::OnWillPresentSplash() {
    if (!banner_isshowing) return;
    // Until OnSplashEnd, ShowBannerAd now returns early and showNativeAd only records.
    splash_completed = false;
    // Cleared here without waiting for a close event, while banner_loaded stays true; OnSplashEnd
    // then passes its check and can bring the same banner back.
    banner_isshowing = false;
    CallIfSet(onBannerClose);
    VantorAdManager::hideNativeBanner();
}

void QVAdInnerCore::OnNativeBannerInitSuccess() {
    VantorAdManager::loadNativeBanner();
}

void QVAdInnerCore::OnNativeBannerLoaded() {
    // Set before the event, so a handler that calls IsBannerAvailable gets true.
    banner_loaded = true;
    IOnBannerReady.Invoke(kNetworkName, kReadyValue);
    Debug::Log(fmt::format("setNativeBannerListener 111111111{}", TrueFalse(banner_isshowing)));
    // A banner that loads during a splash stays loaded and waits for OnSplashEnd.
    if (!splash_completed || banner_isshowing) return;
    Debug::Log(fmt::format("setNativeBannerListener 22222222222{}", TrueFalse(banner_isshowing)));
    VantorAdManager::showNativeBanner();
}

void QVAdInnerCore::OnNativeBannerShow() {
    CallIfSet(onBannerShow);
    banner_isshowing = true;
}

void QVAdInnerCore::OnNativeBannerClosed() {
    // Both flags are cleared before ShowBannerAd, which does nothing while a banner counts as
    // showing. It then shows a ready banner or loads a new one, so closing a banner leads to the
    // next.
    banner_isshowing = false;
    banner_loaded = false;
    CallIfSet(onBannerClose);
    ShowBannerAd();
}

void QVAdInnerCore::OnInterstitialInitSuccess() {
    VantorAdManager::loadInterstitial();
}

void QVAdInnerCore::OnInterstitialLoaded() {
    IOnInterstitialReady.Invoke(kNetworkName, kReadyValue);
}

void QVAdInnerCore::OnInterstitialLoadFailed(int, std::string msg) {
    IOnInterstitialFail.Invoke(std::move(msg));
}

void QVAdInnerCore::OnInterstitialShow() {
    IOnInterstitialShow.Invoke();
}

// The kept callback stays kept: a later failure reaches it again.
void QVAdInnerCore::OnInterstitialShowFailed(int, std::string msg) {
    CallIfSet(_interstitialDismissAction);
    IOnInterstitialFailToShow.Invoke(std::move(msg));
}

void QVAdInnerCore::OnInterstitialClosed() {
    IOnInterstitialDismiss.Invoke();
    // Tries to bring the banner up again; no new interstitial is loaded here, which is left to the
    // next request.
    ShowBannerAd();
}

void QVAdInnerCore::OnRewardInitSuccess() {
    VantorAdManager::loadReward();
}

void QVAdInnerCore::OnRewardLoaded() {
    // The events go out before the flags change, so a handler reading RewardLoaded still sees the
    // earlier value.
    IOnRewardedReady.Invoke(kNetworkName, kReadyValue);
    OnRewardedAdLoadSuccess.Invoke(true);
    RewardLoaded = true;
    RewardLoadedResult = true;
}

void QVAdInnerCore::OnRewardLoadFailed(int, std::string msg) {
    RewardLoaded = false;
    IOnRewardedFail.Invoke(std::move(msg));
    // Set after success and failure alike: it tells that a load was answered, and RewardLoaded
    // tells how.
    RewardLoadedResult = true;
}

void QVAdInnerCore::OnRewardShow() {
    // Clears the grant of the previous ad, so each show has to earn its own.
    OnAdReward = false;
    IOnRewardedShow.Invoke();
}

void QVAdInnerCore::OnRewardGranted() {
    // Only records the grant; the caller hears of it when the ad closes.
    OnAdReward = true;
}

void QVAdInnerCore::OnRewardShowFailed(int, std::string msg) {
    OnAdReward = false;
    // A failed show answers the caller with false, as no close event need follow.
    CallIfSet(_rewardedVideoDismissAction, false);
    IOnRewardedFailToShow.Invoke(std::move(msg));
}

void QVAdInnerCore::OnRewardClosedReported() {
    Debug::Log(MainThreadLine() + "  onAdClosed");
}

void QVAdInnerCore::OnRewardClosed() {
    Debug::Log(MainThreadLine() + "  onAdClosed 22");
    // Show sets the flag to false, a grant sets it to true, and closing passes it on: show, grant,
    // close gives true, while show, close gives false. A grant counts only if it is handled before
    // the close.
    CallIfSet(_rewardedVideoDismissAction, static_cast<bool>(OnAdReward));
    IOnRewardedDismiss.Invoke();
    RewardLoaded = false;
    ShowBannerAd();
}

void QVAdInnerCore::OnNativeLoaded(std::string tag) {
    Debug::Log("setNativeListener.OnAdLoaded" + tag);
    AdvanceNativeChain(tag);
}

void QVAdInnerCore::OnNativeLoadFailed(std::string tag, int, std::string) {
    Debug::Log("setNativeListener.OnAdLoadedFailed" + tag);
    // A failed placement is dropped from the chain like a loaded one and is not tried again by it.
    AdvanceNativeChain(tag);
}

// A loaded and a failed native ad move the chain on alike; on "oppo" each step waits a second.
void QVAdInnerCore::AdvanceNativeChain(const std::string& tag) {
    if (currentChannel != ConstChannel::oppo) {
        newLoadNativeAd(tag, true);
        return;
    }
    // The routine is hosted by this core and ends with it, so holding this is sound; the tag is
    // copied because the reference would not last through the wait. The wait uses game time, so
    // the chain stalls at time scale 0.
    StartCoroutine(DelayToInvokeDo([this, tag] { newLoadNativeAd(tag, true); }, kOppoNativeDelay));
}

void QVAdInnerCore::OnNativeRenderSuccess(std::string tag) {
    Debug::Log("setNativeListener.OnRenderSuccess" + tag);
}

void QVAdInnerCore::OnNativeRenderFailed(std::string tag) {
    Debug::Log("setNativeListener.OnAdRenderFailed" + tag);
}

void QVAdInnerCore::OnNativeShow(std::string tag) {
    nativeAdViewShowing = true;
    // The SDK's tag replaces the one showNativeAd noted when it asked for the show.
    currentShowingNativeTag = std::move(tag);
}

void QVAdInnerCore::OnNativeClosed(std::string) {
    // Clears the showing state whichever tag was closed, since only one native ad is tracked at a
    // time.
    nativeAdViewShowing = false;
    currentShowingNativeTag.clear();
}

}  // namespace game
