/*
 * Switches between the three main screens, hides and shows groups of interface objects, and passes
 * calls on to the head bar, the main screen and its tabs. SetVisibleMenu opens one screen and
 * moves the other active ones off. DisplayGroup queues a change for a group, and
 * ProcessDisplayGroup applies the queue, at once or after the frame. The queue and the set of
 * hidden groups together answer IsGroupHidden.
 */
#include "game/ui/MenuManager.h"

#include <cmath>
#include <limits>

#include "engine/base/Strings.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/live/ReplyToChatPopMenu.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/missions/EpicPopupMenu.h"
#include "game/activities/story/StoryMenu.h"
#include "game/activities/story/StoryPopupMenu.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/Room.h"
#include "game/services/ATTManager.h"
#include "game/services/CrossPromotionPopMenu.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/FooterMenu.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/SettingMenu.h"

namespace game {

namespace {

constexpr float RoomViewSeconds = 0.5f;

// Neither a missing screen nor an empty tab slot is an error; both are passed over.
void ForEachTab(const MakeoverMenu* screen, const std::function<void(EconomyDatabase&)>& step) {
    if (!screen) return;
    for (EconomyDatabase* tab : screen->GetEconomyDatabase())
        if (tab) step(*tab);
}

// Reads a number written with the device's decimal mark: where that is a comma, "2,5" becomes
// "2.5" and gives 2.5. Text that is no number gives nothing, as does a value beyond the range of
// float, which could not be narrowed.
std::optional<float> ParseLocalFloat(std::string_view text) {
    const std::string& decimalMark = engine::TheDevice().system.Info().culture.decimalMark;
    const auto number = engine::ParseNumber(engine::ReplaceAll(text, decimalMark, "."));
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

}  // namespace

void MenuManager::Created() {
    if (!uiRaycaster) engine::TheDevice().system.Log("The menu manager has no interface raycaster");
    // These are the screens that SetVisibleMenu switches between. The two popups initialised below
    // stay out of the list, so a change of screen does not close them.
    _menus = {makeoverMenu, settingMenu, storyMenu};
    for (Menu* menu : _menus)
        if (menu) menu->Init();
    if (epicUpgradePopup) epicUpgradePopup->Init();
    if (replyToChatPopUp) replyToChatPopUp->Init();
}

void MenuManager::FirstFrame() {
    Hub().GameState().userProperties.MissionUpdated.Add(*this, &MenuManager::MissionUpdated);
    // Drawn once by hand, because the subscription reports only updates that come after it.
    RefreshMissionNotification();
}

void MenuManager::RemoteConfigUpdate(bool isOnline) {
    headMenu->RemoteConfigUpdate(isOnline);
    const GameConfigManager& config = Hub().GameConfigManager();
    // A value that cannot be read leaves the delay as it was, which is 5 seconds at the start.
    _popupHideDelayTime =
        ParseLocalFloat(config.GetValueString("config_new_task_popup_show_time", "")).value_or(_popupHideDelayTime);
    _enableCountdownPopupHide = config.GetValueBool("config_enable_countdown_hide_popup", false);
}

void MenuManager::PostLoadScene() {
    // Menus that are not active in the scene are left out and hear nothing of the new room.
    for (Menu* menu : engine::FindComponents<Menu>())
        if (menu->Owner().ActiveInScene()) menu->PostLoadScene();
    Hub().GameMiniManager().SetHasMinigame(false);
    footerMenu->ShowMail(false);
    // The second prompt waits in the callback of the first, so the two do not open together.
    Hub().ATTManager().ShowPreATT([] { Hub().ATTManager().ShowATT(); });
}

void MenuManager::SetVisibleMenu(Menu* menu) {
    // Stays false unless a screen matches below, so a null `menu` closes the active screens and
    // leaves none open.
    _hasOpenMenu = false;
    for (Menu* screen : _menus) {
        // Empty slots are skipped before the comparison, or a null `menu` would match one and be
        // opened.
        if (!screen) continue;
        if (screen == menu) {
            OpenScreen(*screen);
        } else if (screen->Owner().ActiveSelf()) {
            // A card held down under another finger would go on buying, and finish a task, behind the new screen.
            if (screen == makeoverMenu.Get()) DeactiveHoldUpgrade();
            screen->MoveOffscreen();
            ForEachTab(makeoverMenu, &EconomyDatabase::ReturnScrollPosition);
        }
    }
}

void MenuManager::OpenScreen(Menu& screen) {
    screen.MoveOnscreen();
    _currentMenu = screen;
    _hasOpenMenu = true;
    // The promotion panel is optional: a screen without that child, or whose child lacks the
    // component, opens without it.
    const engine::Object* promotion = screen.Owner().Child("CrossPromotion");
    if (auto* panel = promotion ? promotion->Get<CrossPromotionPopMenu>() : nullptr)
        panel->OnSetup(headMenu->GetCrossPromotionItemSet());
}

bool MenuManager::IsOtherScreenUp() const {
    // Both screens must be set in the scene, although SetVisibleMenu would tolerate an empty one.
    return settingMenu->Owner().ActiveInScene() || storyMenu->Owner().ActiveInScene();
}

bool MenuManager::IsSceneUp() const {
    const GameMiniManager& minigames = Hub().GameMiniManager();
    return minigames.IsMailOpen() || minigames.IsUnderWay() || IsOtherScreenUp() ||
           (storyPopup && storyPopup->Owner().ActiveInScene()) || Hub().GameLiveManager().IsReplying();
}

void MenuManager::DisplayMakeoverMenu() {
    footerMenu->Owner().SetActive(true);
    SetVisibleMenu(makeoverMenu);
}

// Their buttons hide under every scene; only a second finger in the frame in which one opens can reach them.
void MenuManager::DisplaySettingMenu() {
    if (IsSceneUp() || DecoOptionalPopupActive()) return;
    // Reported after the guard, so a refused press does not count as an opening.
    Hub().GameAnalyticsManager().OpenSetting();
    SetVisibleMenu(settingMenu);
}

void MenuManager::DisplayStoryMenu(bool value) {
    // Leaving the story screen is not subject to the guard below, so the way back to the main
    // screen stays open whatever else is up.
    if (!value) {
        DisplayMakeoverMenu();
        return;
    }
    if (IsSceneUp() || DecoOptionalPopupActive()) return;
    // This request is stacked: the interface goes only when the queue is applied, while the story
    // screen begins to open in this call.
    HideForCutScene();
    Hub().GameAnalyticsManager().UIStory();
    SetVisibleMenu(storyMenu);
}

void MenuManager::OnBack() {
    if (_currentMenu) _currentMenu->OnBack();
}

void MenuManager::UpdateAdsStatus() {
    // Until every tutorial has been shown this changes nothing, so it has to be called again
    // afterwards.
    if (Hub().GameTutorialManager().AllTutorialShown()) Hub().GameAdsManager().SetIsNoAds(true);
}

void MenuManager::AddGem(int value) {
    Hub().GameState().GetProcession().AddGem(value);
    headMenu->RefreshGemValue();
    UpdateUIGem();  // the gem popups may be open, and their buttons follow the balance
}

void MenuManager::DisplayGroup(VISIBLE_GROUP_TYPE type, bool value, bool updateRoomView, bool stacking) {
    Hub().GameTutorialManager().showTutorialDynamic = !value;
    // A change of one group must not be lost for that of another: a room chosen as the story screen opens would
    // otherwise keep the tray of the room before.
    std::erase_if(_visibleGroups, [type](const VisibleGroup& pending) { return pending.Type == type; });
    // The new request goes to the back and replaces the older one whole, its room view flag
    // included: a hide that moves the room view, followed by one that does not, leaves the view
    // alone.
    _visibleGroups.push_back({type, value, updateRoomView});
    // An immediate request applies the whole queue, so stacked changes of other groups are applied
    // now too, ahead of it.
    if (!stacking) ProcessDisplayGroup();
}

void MenuManager::ProcessDisplayGroup() {
    // The queue is emptied before the first change is applied, so a request made meanwhile goes
    // into a new queue and cannot disturb this loop.
    for (const VisibleGroup& change : std::exchange(_visibleGroups, {})) ApplyDisplayGroup(change);
}

void MenuManager::ApplyDisplayGroup(const VisibleGroup& change) {
    // An open letter keeps the interface under it dimmed until the invitation ends, whatever else closes meanwhile.
    const bool heldByLetter = change.Type == VISIBLE_GROUP_TYPE::cut_scene && Hub().GameMiniManager().IsMailOpen();
    // Showing the cut_scene group while a letter is open therefore ends as hidden. The request is
    // not kept, so the group needs another one once the letter has closed.
    const bool hidden = change.Value || heldByLetter;
    if (hidden)
        _hiddenGroups.insert(change.Type);
    else
        _hiddenGroups.erase(change.Type);
    // The false leaves the bounds of the card list as they are; only the slider and the camera
    // move.
    if (change.UpdateRoomView)
        makeoverMenu->UpdateRoomView(hidden ? RoomViewType::Full : RoomViewType::UI, false, RoomViewSeconds);
    for (engine::Object* member : m_displayGroup[change.Type]) engine::SetActive(member, !hidden);
    if (hidden) return;
    // Once a group is shown again, the tabs bring their items and scroll position up to date.
    ForEachTab(makeoverMenu, [](EconomyDatabase& tab) {
        tab.UpdateAllItemStatus();
        tab.UpdateScrollPosition();
    });
}

bool MenuManager::IsGroupHidden(VISIBLE_GROUP_TYPE type) const {
    // DisplayGroup keeps at most one pending change for each group, so the first match is the
    // latest request. It outranks the applied state: a group still on screen but due to hide
    // counts as hidden.
    const auto pending = std::ranges::find(_visibleGroups, type, &VisibleGroup::Type);
    return pending != _visibleGroups.end() ? pending->Value : _hiddenGroups.contains(type);
}

void MenuManager::UpdateMilestoneGroup() {
    // The head bar must be set for this and the calls below it, which do not check.
    headMenu->UpdateMilestoneGroup();
}

void MenuManager::UpdateMilestoneGroupStatus(int milestone) {
    headMenu->UpdateMilestoneGroupStatus(milestone);
}

engine::Rect* MenuManager::MilestoneRect(int id) const {
    return headMenu->MilestoneRect(id);
}

engine::Vec2 MenuManager::MilestoneRect() const {
    return headMenu->MilestoneRect();
}

engine::Object* MenuManager::RewardRandom() const {
    return headMenu->RewardRandom();
}

void MenuManager::UpdateScrollViewBounds() {
    makeoverMenu->UpdateScrollViewBounds();
}

void MenuManager::UpdateAllItemStatus() {
    ForEachTab(makeoverMenu, &EconomyDatabase::UpdateAllItemStatus);
}

void MenuManager::DeactiveHoldUpgrade() {
    // Releases the held cards in every tab, not just in the one being shown.
    ForEachTab(makeoverMenu, &EconomyDatabase::DeactiveHoldUpgrade);
}

void MenuManager::PlayReveal() {
    makeoverMenu->RevealClicked(false);
}

void MenuManager::DisplayMoneyGet(bool value) {
    makeoverMenu->DisplayGetMoneyBtn(value);
}

engine::Object* MenuManager::GetMoneyClick() const {
    return makeoverMenu->GetMoneyClick();
}

engine::Canvas* MenuManager::GetMainCanvas() const {
    return m_canvas;
}

engine::Raycaster* MenuManager::UIRaycaster() const {
    return uiRaycaster;
}

engine::Rect* MenuManager::GetMoneyAnchor() const {
    // May be null if the scene sets no anchor; a tap on the money button then skips its flying
    // effect.
    return m_moneyAnchor;
}

engine::Rect* MenuManager::GetGemAnchor() const {
    return m_gemAnchor;
}

}  // namespace game
