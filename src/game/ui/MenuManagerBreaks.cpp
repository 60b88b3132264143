/*
 * Runs the breaks with an interstitial ad and asks for a review at set milestones.
 * PlayISIfAvailable waits, then either leads on directly or goes through DisplayPreFSPopup,
 * ShowBreak and DisplayPostFSPopup, which pays a reward. The caller's `finish` is handed along the
 * whole way, so that the game goes on whether or not an ad was shown.
 */
#include "engine/base/Currency.h"
#include "engine/scene/Timer.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameReviewManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float PauseBeforeAd = 0.5f;

// A break that was shown is counted; one that could not be still leads on.
void ShowBreak(const engine::Action& shown, const engine::Action& finish) {
    // `shown` comes first, so the popup after the ad is already opening when `finish` runs;
    // `finish` does not wait for it to be confirmed.
    const auto closed = [shown, finish] {
        engine::Invoke(shown);
        engine::Invoke(finish);
        Hub().GameState().IncreaseFullAdsShown();
    };
    Hub().GameAdsManager().ShowInterstitial(closed, finish);
}

}  // namespace

void MenuManager::PlayISIfAvailable(float duration, engine::Action finish) {
    const auto play = [this, finish = std::move(finish)] {
        // Asked after the delay, so the answer is the one that holds when the break is due.
        if (Hub().GameAdsManager().AllowISToShow()) {
            DisplayPreFSPopup(finish);
            return;
        }
        Hub().GameTutorialManager().CheckShowReplyToChatTutorialNoAds();
        Hub().GameTutorialManager().CheckShowPhotoshootTutorialNoAds();
        engine::Invoke(finish);
    };
    engine::Timer::DelayedCall(duration, play, this);
}

void MenuManager::DisplayPreFSPopup(engine::Action finish) {
    if (!Hub().GameAdsManager().ISPrePopup()) {
        // Without the popup before the ad there is none after it either, and so no reward.
        ShowBreak({}, finish);
        return;
    }
    // Drawn once for both popups, so that the start and end texts belong together. With no message
    // to draw, both are empty.
    const ISMessage message = Hub().GameAdsManager().GetRandomMessage().value_or(ISMessage{});
    const auto play = [this, message, finish = std::move(finish)] {
        ShowBreak([this, message] { DisplayPostFSPopup(message.End); }, finish);
    };
    preFSPopup->Set(
        {}, [this, play] { engine::Timer::DelayedCall(PauseBeforeAd, play, this); }, message.Start);
    preFSPopup->MoveOnscreen();
}

void MenuManager::DisplayPostFSPopup(const std::string& message) {
    // Fixed before the popup opens, so the amount shown is the amount paid: 200 a second with a
    // factor of 30 gives 6000.
    const double reward = Hub().GameState().TotalMoneyPerSecond() * Hub().GameAdsManager().ISReward();
    const auto pay = [this, reward] {
        Hub().GameTutorialManager().CheckShowReplyToChatTutorial();
        Hub().GameTutorialManager().CheckShowPhotoshootTutorial();
        PayReward(reward);
    };
    postFSPopup->Set({}, pay, message, engine::Currency::KiloFormat(reward));
    postFSPopup->MoveOnscreen();
}

void MenuManager::DisplayReviewPopupIfAvailable() {
    // A reference into the saved progress, so the increment below moves on to the next target. One
    // call prompts at most once, even if the milestone has passed several targets.
    int& passed = Hub().GameState().GetProcession().TargetReviewVariable;
    if (Hub().GameState().GetMilestone() < GameReviewManager::GetNextTargetReviewPopup(passed)) return;
    DisplayReviewPopup();
    ++passed;
}

void MenuManager::DisplayReviewPopup() {
    Hub().GameReviewManager().ShowReview();
}

}  // namespace game
