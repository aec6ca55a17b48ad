/*
 * Runs the menu's tournament out of the preference store, so its progress survives scene changes
 * and restarts. Awake restores the begin time, and LateUpdate rolls it over by whole days and
 * keeps the visible countdowns current. Refresh is the hub: it rereads the results under the
 * current count, picks the next match and settles whether the player has lost, is due the prize,
 * is already paid or can still play. A battle is a round trip through the store: BattlePlay raises
 * a flag and changes scene, and Start sees the flag on return and reopens the page.
 */
#include "tournament/m_tournament.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "shell/m_events.h"
#include "shell/quellon_localizer.h"
#include "shell/rect_transform_extensions.h"
#include "shell/scene_transition.h"
#include "shell/user_data_manager.h"
#include "tournament/match_image.h"
#include "tournament/tournament_clock.h"

namespace game {
namespace {

constexpr int64_t kDay = 86400;

// Count 3 and match 1 under "IsWinAnimation" give "IsWinAnimation3_1". The underscore keeps count
// 1, match 12 ("1_12") apart from count 11, match 2 ("11_2"). Stored results are found again by
// this exact text, so changing the format orphans them.
std::string Key(const char* stem, int count, int match) {
    return fmt::format("{}{}_{}", stem, count, match);
}

// The stored count moved on by `days`, summed in 64 bits and held within int: an edited or very
// old count must not wrap round to a past tournament's results.
void AdvanceTournamentCount(int64_t days) {
    PlayerPrefs::SetInt("TournamentCount",
                        UserDataManager::ClampedAdd(M_Tournament::TournamentCount(), days));
}

void SetActive(const Ref<Canvas>& canvas, bool active) {
    if (canvas) canvas->gameObject()->SetActive(active);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

M_Tournament* M_Tournament::I() {
    return II.OrFindByName("M_Tournament");
}

// True once PayPrize has run for the current count, not as soon as the third win is stored;
// Refresh relies on that difference to pay once.
bool M_Tournament::IsTournamentWin() {
    return PlayerPrefs::GetInt(fmt::format("IsTournamentWin{}", TournamentCount()), 0) == 1;
}

std::string M_Tournament::TournamentBeginTimeString() const {
    return PlayerPrefs::GetString("TournamentBeginTimeString", "");
}

void M_Tournament::SetMatchStatus(int i, MatchStatus status) {
    PlayerPrefs::SetInt(Key("TournamentCountAndMatchStatus", TournamentCount(), i),
                        static_cast<int>(status));
}

MatchStatus M_Tournament::GetMatchStatus(int i) {
    switch (PlayerPrefs::GetInt(Key("TournamentCountAndMatchStatus", TournamentCount(), i), 0)) {
        case 1:
            return MatchStatus::Win;
        case -1:
            return MatchStatus::Lose;
        // Takes in a stored 0, a key never written and any other number, so a new count starts
        // with every match unplayed.
        default:
            return MatchStatus::NotPlayed;
    }
}

void M_Tournament::Awake() {
    SetActive(CanvasPopup, false);
    SetActive(Page_00, false);
    II = this;
    if (!UserDataManager) UserDataManager = UserDataManager::Singleton();
    // Must come before the first LateUpdate: with the begin still at 0, that is 1970, the rollover
    // would add thousands of days to the count.
    ReadBeginTime();
}

void M_Tournament::ReadBeginTime() {
    const std::string stored = TournamentBeginTimeString();
    // No stored begin means a first run, so the count and the started flag get their initial
    // values along with it.
    if (stored.empty()) {
        StoreBeginTime(TournamentClock::Now());
        PlayerPrefs::SetInt("TournamentCount", 1);
        PlayerPrefs::SetInt("TournamentStarted", 0);
        return;
    }
    if (const auto begin = TournamentClock::Parse(stored)) {
        TournamentBeginDateTime = *begin;
        return;
    }
    // A begin we can't read: a new tournament from now, so no old result carries over.
    Debug::LogError("M_Tournament: unreadable begin time \"" + stored +
                    "\"; a new tournament starts now");
    StoreBeginTime(TournamentClock::Now());
    AdvanceTournamentCount(1);
}

void M_Tournament::StoreBeginTime(int64_t begin) {
    TournamentBeginDateTime = begin;
    PlayerPrefs::SetString("TournamentBeginTimeString", TournamentClock::Format(begin));
}

void M_Tournament::Start() {
    // Has to precede the flag reset below, because it reads the same flag to keep the invitation
    // from appearing on return from a battle.
    CheckInvitation();
    if (BattlePlayIsClick() == 1) {
        SetBattlePlayIsClick(0);
        Open();
        StartCoroutine(BackFromBattle());
    }
}

Routine M_Tournament::BackFromBattle() {
    co_await NextFrame();
    co_await NextFrame();
    OnBackFromBattle.Invoke();
}

void M_Tournament::CheckInvitation() {
    if (!UserDataManager || UserDataManager->UserData.Progress.Level < 4) return;
    int session = PlayerPrefs::GetInt("TournamentNewSession", 0);
    // A counter at 0 stays at 0 here; any other value goes up by one at each menu start from level
    // 4 on.
    if (session != 0) PlayerPrefs::SetInt("TournamentNewSession", ++session);
    if (session > 1 && BattlePlayIsClick() != 1 &&
        PlayerPrefs::GetInt("TournamentStarted", 0) == 0) {
        // Holds the invitation back after it has been shown: later menu starts raise the counter
        // from -20 towards 0, where this method leaves it.
        PlayerPrefs::SetInt("TournamentNewSession", -20);
        OpenPopup();
    }
}

// Counts down to the next whole day from the begin. For 3725 seconds the elapsed parts are 1, 2
// and 5, which gives 22:57:54; at 0 seconds it shows 23:59:59.
std::string M_Tournament::CountdownText(int64_t seconds, const std::string& pattern) {
    // Signed parts, as a clock set back before the begin shows figures above 23:59:59.
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    // The pattern's "{n:00}" asks for at least two digits, which the formatter spells "{n:02}".
    std::string spec = pattern;
    // A replaced spot no longer matches ":00}", so searching again from the same position moves on
    // to the next figure and the loop ends.
    for (size_t at = spec.find(":00}"); at != std::string::npos; at = spec.find(":00}", at))
        spec.replace(at, 4, ":02}");
    // The pattern may come from the localizer, so it is parsed at run time; a malformed one makes
    // fmt throw.
    return fmt::format(fmt::runtime(spec), 23 - hours, 59 - minutes, 59 - seconds % 60);
}

void M_Tournament::LateUpdate() {
    const int64_t span = TournamentClock::Now() - TournamentBeginDateTime;
    if (span > kDay) {
        // Several missed days are caught up in one go: a span of 200000 seconds is 2 days, so the
        // begin moves on by 172800 and 27200 seconds remain.
        const int64_t days = span / kDay;
        StoreBeginTime(TournamentBeginDateTime + days * kDay);
        // The count must advance before Refresh, which builds its result keys from it and would
        // otherwise show the finished tournament again.
        AdvanceTournamentCount(days);
        Refresh();
    }
    if (!popupIsOpen && !IsOpen) return;
    // The span taken before a rollover still serves, since whole days drop out of the hours,
    // minutes and seconds.
    const std::string clock = CountdownText(span, "{0:00}:{1:00}:{2:00}");
    if (popupIsOpen) SetText(TournamentPopupTimeSpanText, clock);
    if (IsOpen) {
        SetText(TournamentTimeSpanText, clock);
        SetText(ButtonTournamentTimeSpan,
                CountdownText(span, QuellonLocalizer::Localize("Starts in  {0:00}:{1:00}:{2:00}")));
    }
}

void M_Tournament::OnApplicationQuit() {
    SetBattlePlayIsClick(0);
}

void M_Tournament::ShowBattleButton(bool show) {
    RectTransform* holder = ButtonTournamentBattleRectTransform.Get();
    // Both children are needed, as exactly one of them is shown at a time.
    if (holder == nullptr || holder->childCount() < 2) return;
    holder->GetChild(0)->gameObject()->SetActive(show);
    holder->GetChild(1)->gameObject()->SetActive(!show);
}

void M_Tournament::Refresh() {
    const int money = UserDataManager ? UserDataManager->UserData.Progress.Money : 0;
    SetText(TotalMoneyText, std::to_string(money));
    IsTournamentLost = false;
    int wins = 0;
    int first = -1;
    const int count = TournamentCount();
    for (int i = 0; i < static_cast<int>(MatchImages.size()); ++i) {
        const MatchStatus status = GetMatchStatus(i);
        MatchImage* icon = MatchImages[i].Get();
        if (icon) icon->SetMatchStatus(status);
        if (status == MatchStatus::NotPlayed) {
            // Keeps the lowest unplayed index, which becomes CurrentMatchIndex; it stays -1 when
            // every match has a result.
            if (first == -1) first = i;
            continue;
        }
        if (status == MatchStatus::Lose) IsTournamentLost = true;
        if (status == MatchStatus::Win) ++wins;
        const std::string animated =
            Key(status == MatchStatus::Lose ? "IsLoseAnimation" : "IsWinAnimation", count, i);
        // The mark is stored per count and match, so a result is animated on the first refresh
        // that sees it and just displayed afterwards.
        if (PlayerPrefs::GetInt(animated, 0) == 0) {
            PlayerPrefs::SetInt(animated, 1);
            if (icon) icon->SetMatchStatusAnimation();
        }
    }
    PlayerPrefs::SetInt("CurrentMatchIndex", first);
    // A loss is tested first and therefore outweighs any number of wins.
    if (IsTournamentLost) {
        ShowBattleButton(false);
        TournamentRefresh.Invoke(false);
    } else if (wins >= kWinsForPrize && !IsTournamentWin()) {
        PayPrize();
    } else if (wins >= kWinsForPrize) {
        Debug::Log("Tournament - kazanılmış - ödül verilmiş");
        ShowBattleButton(false);
        TournamentRefresh.Invoke(false);
    } else {
        Debug::Log("Tournament - kaybedilmemiş - oynanacak maç var");
        ShowBattleButton(true);
        TournamentRefresh.Invoke(true);
    }
    SetBattlePlayIsClick(0);
}

void M_Tournament::PayPrize() {
    // Marked as paid before anything else, so a Refresh triggered from here on, for instance by a
    // TournamentRefresh listener, takes the already-paid branch.
    PlayerPrefs::SetInt(fmt::format("IsTournamentWin{}", TournamentCount()), 1);
    Debug::Log("Tournament - Kazanıldı - ödül verilecek");
    if (ICoinBurst* burst = coinBurst_.OrFindByName("M_ParticleCoin")) burst->Play(kPrize, 1.f);
    // Read before AddMoney below, so the label can count from the old balance to the new one: 250
    // runs up to 1250.
    const int before = UserDataManager ? UserDataManager->UserData.Progress.Money : 0;
    if (Text* label = TotalMoneyText.Get()) {
        _moneyCount.Kill();
        _moneyCount =
            Tweens::To<float>(
                [label] { return std::stof("0" + label->text()); },
                [label](float value) { label->SetText(std::to_string(static_cast<int>(value))); },
                static_cast<float>(UserDataManager::ClampedAdd(before, kPrize)), 2.f)
                .SetDelay(1.f)
                .SetTarget(label)
                .OnStart([label, before] { label->SetText(std::to_string(before)); });
    }
    if (UserDataManager) UserDataManager->AddMoney(kPrize);
    TournamentRefresh.Invoke(false);
    ShowBattleButton(false);
}

// Top and bottom get opposite offsets, so the panel moves without changing height: kSlideOffset is
// off screen and 0 is in place. A running slide is killed first so that two never write the same
// edges. When sliding out, the canvas is switched off at the end, as doing it earlier would cut
// the movement short.
void M_Tournament::SlidePanel(const Ref<RectTransform>& panel, bool in, const Ref<Canvas>& canvas) {
    RectTransform* rect = panel.Get();
    if (rect == nullptr) return;
    Tweens::Kill(rect);
    const float from = in ? kSlideOffset : 0.f;
    const float to = in ? 0.f : kSlideOffset;
    RectTransformExtensions::SetTop(*rect, from);
    RectTransformExtensions::SetBottom(*rect, -from);
    Tween slide = Tweens::To<float>([from] { return from; },
                                    [rect](float offset) {
                                        RectTransformExtensions::SetTop(*rect, offset);
                                        RectTransformExtensions::SetBottom(*rect, -offset);
                                    },
                                    to, kSlideSeconds)
                      .SetEase(Ease::OutExpo)
                      .SetTarget(rect);
    if (!in) slide.OnComplete([canvas] { SetActive(canvas, false); });
}

void M_Tournament::Open() {
    if (popupIsOpen) ClosePopup();
    if (IsOpen) return;
    // Set before the slide and the refresh, so a repeated Open returns early and LateUpdate starts
    // filling the countdowns.
    IsOpen = true;
    SetActive(Page_00, true);
    SlidePanel(PageContainer_00, true, Page_00);
    Refresh();
}

void M_Tournament::Close() {
    // Cleared at once, so the countdowns stop updating while the page is still sliding out.
    IsOpen = false;
    SlidePanel(PageContainer_00, false, Page_00);
}

void M_Tournament::OpenPopup() {
    popupIsOpen = true;
    SetActive(CanvasPopup, true);
    SlidePanel(PopupContainer, true, CanvasPopup);
    if (Image* background = PopupBackgroundImage.Get()) {
        Tweens::Kill(background);
        Tweens::Kill(background->transform());
        background->transform()->SetLocalScale(Vector3::zero);
        background->color = Color{0.f, 0.f, 0.f, 0.f};
        TransformTweens::Scale(background->transform(), 1.f, kSlideSeconds).SetEase(Ease::OutExpo);
        UiTweens::Fade(background, 1.f, kSlideSeconds).SetEase(Ease::OutExpo);
    }
}

void M_Tournament::ClosePopup() {
    popupIsOpen = false;
    // The empty canvas makes the slide's own hiding step do nothing; the background fade below
    // switches the popup off instead.
    SlidePanel(PopupContainer, false, Ref<Canvas>());
    Image* background = PopupBackgroundImage.Get();
    if (background == nullptr) {
        // Without a background there is no fade to wait for, so the canvas goes off immediately.
        SetActive(CanvasPopup, false);
        return;
    }
    Tweens::Kill(background);
    Tweens::Kill(background->transform());
    background->transform()->SetLocalScale(Vector3::one);
    UiTweens::Fade(background, 0.f, kSlideSeconds)
        .SetEase(Ease::OutExpo)
        .OnComplete([canvas = CanvasPopup] { SetActive(canvas, false); });
}

void M_Tournament::BattlePlay() {
    if (M_Events* events = M_Events::I()) events->TournamentFirstBattle();
    // Stored before the scene changes, because Start reads it when the menu loads again.
    SetBattlePlayIsClick(1);
    // From now on CheckInvitation no longer offers the popup.
    PlayerPrefs::SetInt("TournamentStarted", 1);
    if (SceneTransition* transition = SceneTransition::Singleton.Get())
        transition->TranslateScene(QuellonScene::Game, true, std::nullopt, false);
}

}  // namespace game
