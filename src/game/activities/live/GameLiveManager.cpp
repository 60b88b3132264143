// The live stream's life cycle and its viewer counter.
#include "game/activities/live/GameLiveManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Currency.h"
#include "engine/device/Random.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/activities/live/DonatePopupMenu.h"
#include "game/activities/live/ReplyToChatPopMenu.h"
#include "game/activities/live/RewardReplyToChatPopMenu.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

// Kept in the engine's run state and not in a manager, so the reply game can read it through a
// static call.
struct LiveFlags {
    bool showTutorial = false;
};

}  // namespace

bool GameLiveManager::ShowTutorial() {
    return engine::RunState<LiveFlags>().showTutorial;
}

void GameLiveManager::SetShowTutorial(bool show) {
    engine::RunState<LiveFlags>().showTutorial = show;
}

void GameLiveManager::FirstFrame() {
    ScheduleWave();
    replyToChatPopMenu = Hub().MenuManager().GetReplyToChatPopUp();
    rewardReplyToChatPopMenu = Hub().MenuManager().GetRewardReplyToChatPopUp();
    if (m_donateGO) _donateCard = m_donateGO->Get<DonatePopupMenu>();
}

void GameLiveManager::FrameStep() {
    UpdateLiveView();
    CountDownDonation();
    CountDownPrompt();
}

GameLiveManager::Row GameLiveManager::MilestoneRow(int milestone) {
    return MainDatabase::GetMilestoneInfo(Hub().GameState().Customer, milestone);
}

GameLiveManager::Row GameLiveManager::CurrentRow() {
    return MilestoneRow(Hub().GameState().GetMilestone());
}

float GameLiveManager::Draw(engine::Vec2 range) {
    return engine::TheDevice().random.Range(range.x, range.y);
}

// Calls between two steps add up, but the last one picks the kind. INCREASE_FAST and then INCREASE
// make the count 1 + 2 + 1 = 4, and the step draws between minus half the range and four ranges.
void GameLiveManager::IncreaseLiveView(LiveViewUpdateType type) {
    LiveViewIncreaseCount += static_cast<int>(type);
    _liveViewUpdate = type;
}

void GameLiveManager::UpdateViewEffect(float delay) {
    SetViewEffect(true);
    engine::Timer::DelayedCall(
        delay, [this] { SetViewEffect(false); }, this);
}

void GameLiveManager::SetViewEffect(bool on) {
    if (m_viewAnimator) m_viewAnimator->SetBool("isUpView", on);
    _factor = on ? 2 : 1;
    UpdateLiveView();
}

void GameLiveManager::UpdateLiveView() {
    LiveViewUpdateRemaining -= engine::Time().delta;
    if (LiveViewUpdateRemaining > 0) return;
    // Without a row the countdown stays at or below zero, so the step is tried again in the next
    // frame.
    if (const Row row = CurrentRow()) StepViewers(*row);
}

// The sums saturate, since a downloaded chapter may hold any numbers.
void GameLiveManager::StepViewers(const Milestoneset& row) {
    // With a range of 10 and no calls, a step moves the count by -10 to 5, so it sinks on average.
    // One INCREASE makes the rise 20 and the draw -5 to 20; one INCREASE_FAST adds the full 30.
    const double range = row.RangeView();
    const int half = row.RangeView() / 2;
    const int rise = engine::TruncateToInt(range * LiveViewIncreaseCount);
    double viewers = _lastRandomView;
    switch (_liveViewUpdate) {
        case LiveViewUpdateType::DECREASE:
            viewers += engine::TheDevice().random.Range(engine::TruncateToInt(-range), half);
            break;
        case LiveViewUpdateType::INCREASE: viewers += engine::TheDevice().random.Range(-half, rise); break;
        case LiveViewUpdateType::INCREASE_FAST: viewers += rise; break;
    }
    const int shown = std::max(0, engine::TruncateToInt(viewers * _factor));
    if (m_view) m_view->SetText(engine::Currency::WholeFormat(shown));

    // The text has the uncapped figure, while the next step starts from one held between BotView
    // and a freshly drawn top: 620 shown with a top of 500 goes on from 500.
    const int top = engine::TruncateToInt(Draw(row.TopView()));
    _lastRandomView = shown > top ? top : std::max(shown, row.BotView());
    // Back to the resting state: unless IncreaseLiveView is called before the next step, the count
    // drifts downwards.
    LiveViewUpdateRemaining = DeltaLiveViewUpdate;
    LiveViewIncreaseCount = 1;
    _liveViewUpdate = LiveViewUpdateType::DECREASE;
}

}  // namespace game
