/*
 * Fills the game's popups and brings them up or takes them away. Most follow one pattern: hand
 * over the data and callbacks, then move the popup onscreen, so that it appears with its new
 * contents. The reveal, new show and cheat popups are instead switched through SetShown, and the
 * decoration popup by its active flag alone. Preview and story first clear the interface with
 * HideForCutScene; closing the preview brings it back and then runs the stored callback. The
 * queries at the end look at whether a popup is active in the scene.
 */
#include <algorithm>

#include "engine/ui/SceneObjectExtensions.h"
#include "game/activities/live/ReplyToChatPopMenu.h"
#include "game/activities/live/RewardReplyToChatPopMenu.h"
#include "game/activities/missions/EpicPopupMenu.h"
#include "game/activities/missions/MissionPopupMenu.h"
#include "game/activities/story/StoryPopupMenu.h"
#include "game/activities/trivia/TriviaPopMenu.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/HardCurrencyPopupMenu.h"
#include "game/services/CheatPopupMenu.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/ErrorPopupMenu.h"
#include "game/ui/InputPopupMenu.h"
#include "game/ui/ItemUnlockPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/NewShowPopupMenu.h"
#include "game/ui/OfflineEarningPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"
#include "game/ui/RevealPopupMenu.h"
#include "game/ui/RewardedPopupMenu.h"

namespace game {

namespace {

// An unknown customer gives an empty name, not an error.
std::string DisplayName(std::string_view customer) {
    const InfosetRef info = MainDatabase::GetInfo(customer);
    return info ? info->Name() : std::string();
}

// For the popups that are shown without being counted.
void SetShown(Menu& popup, bool shown) {
    // A hide still pending from an earlier close could otherwise take down the popup that is being
    // shown now.
    if (shown) popup.CancelHide();
    engine::SceneObjectExtensions::Active(&popup.Owner(), shown);
}

// Accepts null, so a popup that the scene lacks counts as not shown.
bool IsShown(const Menu* popup) {
    return popup && popup->Owner().ActiveInScene();
}

}  // namespace

void MenuManager::DisplayInputPopup(bool cancellable) {
    const auto accept = [](const std::string& name) {
        // The report needs both the old and the new name, so it comes before the assignment.
        Hub().GameAnalyticsManager().UISettingName(Hub().GameState().MyName, name);
        Hub().GameState().MyName = name;
    };
    inputPopup->Set(Hub().GameState().MyName, accept, cancellable);
    inputPopup->MoveOnscreen();
}

void MenuManager::DisplayItemUnlock(const std::vector<DatasetRef>& items, engine::Action confirmCB) {
    itemUnlock->Set(items, std::move(confirmCB));
    itemUnlock->MoveOnscreen();
}

void MenuManager::DisplayFinishTaskPopup(engine::Action ok) {
    // There is no decline action: the second callback is left empty.
    finishTaskPopup->Set(std::move(ok), {});
    finishTaskPopup->MoveOnscreen();
}

void MenuManager::DisplayNoConnection() {
    noConnection->MoveOnscreen();
}

void MenuManager::DisplayError(std::string_view error) {
    errorPopup->Set(error);
    errorPopup->MoveOnscreen();
}

void MenuManager::DisplayMissionPopup() {
    Hub().GameAnalyticsManager().MissionTap();
    // Refreshed at each opening, before the popup moves in, as missions may have progressed since
    // it was last up.
    missionPopup->RefreshUI();
    missionPopup->MoveOnscreen();
}

void MenuManager::DisplayEpicUpgradePopup() {
    Hub().GameAnalyticsManager().EpicTap();
    epicUpgradePopup->RefreshUI();
    epicUpgradePopup->MoveOnscreen();
}

void MenuManager::DisplayHardCurrencyPopup() {
    Hub().GameAnalyticsManager().ShopTap();
    hardCurrencyPopup->Set();
    hardCurrencyPopup->MoveOnscreen();
}

void MenuManager::HideHardCurrencyPopup() {
    hardCurrencyPopup->MoveOffscreen();
}

// Both popups display the gem balance, so a change must reach the two of them together.
void MenuManager::UpdateUIGem() {
    epicUpgradePopup->UpdateUIGem();
    hardCurrencyPopup->UpdateUIGem();
}

void MenuManager::DisplayPreviewPopup(engine::Action callBack) {
    // Stored in the manager because the popup's own callback only calls HidePreviewPopup, which
    // restores the interface before running this one.
    _hidePreviewCallBack = std::move(callBack);
    previewPopup->Set({}, [this] { HidePreviewPopup(); });
    HideForCutScene();
    previewPopup->MoveOnscreen();
}

void MenuManager::HidePreviewPopup() {
    DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, true);
    // The interface is back by now, so the callback may open something else without having it
    // undone by the group change above.
    engine::Invoke(_hidePreviewCallBack);
}

void MenuManager::DisplayStoryPopup(int storyIdx, engine::Action cb) {
    HideForCutScene();
    storyPopup->ShowStory(storyIdx, std::move(cb));
}

void MenuManager::DisplayReveal(bool value, engine::Action revealCB, std::string_view buttonName, bool afterTheShow) {
    // Set runs for hiding too, so a call with `value` false also replaces the callback and the
    // texts of the popup.
    revealPopup->Set(std::move(revealCB), DisplayName(Hub().GameState().Customer), buttonName, afterTheShow);
    SetShown(*revealPopup, value);
}

void MenuManager::DisplayNextStory(bool value, const std::string& nextStory, engine::Action newShowCB) {
    // The current customer comes from the game state, and only the next one is passed in. Both go
    // in as display names, not as ids.
    newShowPopup->Set(std::move(newShowCB), DisplayName(Hub().GameState().Customer), DisplayName(nextStory));
    SetShown(*newShowPopup, value);
}

bool MenuManager::IsShowPopupUp() const {
    return IsShown(revealPopup) || IsShown(newShowPopup);
}

void MenuManager::InitDecoOptionalPopup(std::function<void(int)> onSelected, engine::Action onYes,
                                        engine::Action onNo) {
    decoOptionPopup->SetListener(std::move(onSelected), std::move(onYes), std::move(onNo));
}

void MenuManager::DisplayDecoOptionalPopup(std::string_view name, int index) {
    // Closing first makes the popup go through a full deactivation and activation even when it is
    // already up for another decoration, and lets Set work on it while it is hidden.
    CloseDecoOptionalPopup();
    // Index 0 means that nothing is chosen yet, so the no button is hidden; with 2 it shows, and
    // the second option is marked.
    decoOptionPopup->Set(name, index, index > 0);
    decoOptionPopup->Owner().SetActive(true);
}

bool MenuManager::DecoOptionalPopupActive() const {
    return IsShown(decoOptionPopup);
}

void MenuManager::CloseDecoOptionalPopup() {
    decoOptionPopup->Owner().SetActive(false);
}

void MenuManager::DisplayCheatPopup() {
    SetShown(*cheatPopup, true);
}

// Covers just the offline earnings and the reward toasts; other popups don't count here.
bool MenuManager::PopupVisible() const {
    return IsShown(offlineEarningPopup) || RewardedPopupVisible();
}

bool MenuManager::RewardedPopupVisible() const {
    // One toast is kept per offer type, and a single one on screen is enough.
    return std::ranges::any_of(m_rewardedPopup, [](const auto& toast) { return IsShown(toast.second); });
}

TriviaPopMenu* MenuManager::GetTriviaPopUp() const {
    return triviaPopUp;
}

ReplyToChatPopMenu* MenuManager::GetReplyToChatPopUp() const {
    return replyToChatPopUp;
}

RewardReplyToChatPopMenu* MenuManager::GetRewardReplyToChatPopUp() const {
    return rewardReplyToChatPopUp;
}

}  // namespace game
