/*
 * Offers a trivia question from time to time and pays money in proportion to the player's income.
 * RemoteConfigUpdate reads the settings and starts the countdown; FrameStep runs it down and then
 * asks for the button, unless the button or the popup is already showing. A click opens the popup
 * with its rewards worked out, and a claim or a close restarts the countdown. Two flags steer
 * this: isAutoShow lets the timer run, and isSendEvent limits the show event to one a round.
 */
#include "game/activities/trivia/TriviaManager.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/activities/trivia/TriviaPopMenu.h"
#include "game/content/DatabaseManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {

void TriviaManager::FirstFrame() {
    if (btnTrivia) btnTrivia->onClick.Add(*this, &TriviaManager::TriviaClicked);
}

void TriviaManager::RemoteConfigUpdate(bool isOnline) {
    constexpr std::string_view Key = "config_trivia";
    GameConfigManager& config = Hub().GameConfigManager();
    configRight = config.GetConfigValueFloat(Key, "right", configRight, isOnline);
    configWrong = config.GetConfigValueFloat(Key, "wrong", configWrong, isOnline);
    type = config.GetConfigValueString(Key, "type", type, isOnline);
    countdown = config.GetConfigValueFloat(Key, "countdown", countdown, isOnline);
    enable = config.GetConfigValueBool(Key, "enable", enable, isOnline);
    Init();
    Hub().MenuManager().RefreshMissionNotification();  // its mission comes and goes with it
}

void TriviaManager::Init() {
    if (Hub().GameState().GetMilestone() >= mileStoneCheckTrivia) isAutoShow = true;
    Hub().DatabaseManager().LoadTrivia(type);
    timer = countdown;
    triviaPopMenu = Hub().MenuManager().GetTriviaPopUp();
    if (!enable || TriviaDatabase::GetTriviaCount() == 0) ShowButton(false);  // it would open an empty question
}

void TriviaManager::FrameStep() {
    if (!isAutoShow) return;
    timer -= engine::Time().delta;
    // The timer stays below zero while the button or the popup is showing; the two visibility
    // tests keep the check from repeating on those frames.
    if (timer < 0 && !triviaPopMenu->Owner().ActiveSelf() && !btnTrivia->Owner().ActiveSelf()) CheckTriviaAvailable();
}

void TriviaManager::CheckTriviaAvailable() {
    if (!enable) return;
    const bool available = TriviaDatabase::GetTriviaCount() > 0 && Hub().GameState().GetMilestone() > 0;
    // Lowering the flag also stops the countdown, until Init or a click raises it.
    if (!available)
        isAutoShow = false;
    else if (!std::exchange(isSendEvent, true))
        Hub().GameAnalyticsManager().TriviaShow();
    ShowButton(available);
}

void TriviaManager::TriviaClicked() {
    if (!triviaPopMenu) return;
    isAutoShow = true;
    ShowTriviaPopMenu();
}

void TriviaManager::ShowTriviaPopMenu() {
    const double income = Hub().GameState().TotalMoneyPerSecond();
    // With an income of 50 a second and the default settings, a right answer pays 500 and a wrong
    // one 50; the extra rewards double these to 1000 and 100.
    const double right = income * configRight;
    const double wrong = income * configWrong;
    triviaPopMenu->Set({}, [] { Hub().MenuManager().PlayISIfAvailable(1, {}); });
    triviaPopMenu->Setup(
        right, wrong, 2 * right, 2 * wrong, [this](double earning) { Claimed(earning); }, [this] { RestartTimer(); });
    triviaPopMenu->MoveOnscreen();
}

void TriviaManager::Claimed(double earning) {
    Hub().MenuManager().DisplayMoneyRewardEffect();
    Hub().GameState().AddMoney(earning, true);
    CheckTriviaAvailable();
    // Has to come last, as it hides the button that the check may just have shown.
    RestartTimer();
}

void TriviaManager::RestartTimer() {
    timer = countdown;
    ShowButton(false);
    // Lets the button's next appearance send its event again.
    isSendEvent = false;
}

void TriviaManager::ShowButton(bool show) {
    if (btnTrivia) btnTrivia->Owner().SetActive(show);
}

}  // namespace game
