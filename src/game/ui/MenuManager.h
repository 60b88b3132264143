#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "game/services/OfferType.h"
#include "game/ui/VisibleGroupType.h"

namespace engine {
class Camera;
class Canvas;
class Raycaster;
class Rect;
}  // namespace engine

namespace game {

class CheatPopupMenu;
class ConfirmPopupMenu;
class Dataset;
class EpicPopupMenu;
class ErrorPopupMenu;
class FooterMenu;
class HardCurrencyPopupMenu;
class HeadMenu;
class InputPopupMenu;
class ItemUnlockPopupMenu;
class MakeoverMenu;
class Menu;
class MissionInfoDatabase;
class MissionPopupMenu;
class NewShowPopupMenu;
class OfflineEarningPopupMenu;
class OptionalPopupMenu;
class PopupMenu;
class ReplyToChatPopMenu;
class RevealPopupMenu;
class RewardedPopupMenu;
class RewardPopupMenu;
class RewardReplyToChatPopMenu;
class SettingMenu;
class StoryMenu;
class StoryPopupMenu;
class TriviaPopMenu;

// Holds the screens, the bars and every popup, and shows each through an operation named after it. There is no
// navigation stack. Each group of operations below has its own source file.
class MenuManager : public engine::Component {
public:
    template <class T>
    using Ref = engine::Handle<T>;

    // Life cycle and screens
    void RemoteConfigUpdate(bool isOnline);
    void PostLoadScene();  // a room has loaded
    void SetVisibleMenu(Menu* menu);
    void DisplayMakeoverMenu();
    void DisplaySettingMenu();
    void DisplayStoryMenu(bool value);
    void CloseCurrentMenu() { SetVisibleMenu(nullptr); }
    bool IsOtherScreenUp() const;  // the settings or the story chooser, in place of the main screen
    // A letter, a minigame, a story screen or the reply game is up over the screens; with another screen, or the
    // option chooser, it has the stage: what a delayed call or a second finger would open now would come up over it.
    bool IsSceneUp() const;
    bool IsStageTaken() const { return IsSceneUp() || IsOtherScreenUp(); }
    bool IsStageTakenOrChoosing() const { return IsStageTaken() || DecoOptionalPopupActive(); }
    void OnBack();
    void UpdateAdsStatus();  // ads end for the run once the customer's tutorials are through
    void AddGem(int value);  // the only way gems change

    // Interface groups. `value` true hides. A stacking request waits for the end of the frame; of each group only the
    // last counts, and the groups change in the order in which they were asked for.
    void DisplayGroup(VISIBLE_GROUP_TYPE type, bool value, bool updateRoomView, bool stacking);
    void ProcessDisplayGroup();
    bool IsGroupHidden(VISIBLE_GROUP_TYPE type) const;  // as last asked for, also when that waits for the frame's end
    void Cleanup() { _visibleGroups.clear(); }

    // Passed on to the head bar, the main screen and its tabs
    void UpdateMilestoneGroup();
    void UpdateMilestoneGroupStatus(int milestone);
    engine::Rect* MilestoneRect(int id) const;
    engine::Vec2 MilestoneRect() const;  // the end of the progress bar's fill, in screen pixels
    void UpdateScrollViewBounds();
    void UpdateAllItemStatus();
    void DeactiveHoldUpgrade();
    void PlayReveal();
    void DisplayMoneyGet(bool value);
    engine::Object* GetMoneyClick() const;
    engine::Object* RewardRandom() const;

    // Popups
    void DisplayInputPopup(bool cancellable = false);  // a rename can be cancelled, the first name cannot
    void DisplayItemUnlock(const std::vector<std::shared_ptr<Dataset>>& items, engine::Action confirmCB);
    void DisplayFinishTaskPopup(engine::Action ok);
    void DisplayNoConnection();
    void DisplayError(std::string_view error);
    void DisplayMissionPopup();
    void DisplayEpicUpgradePopup();
    void DisplayHardCurrencyPopup();
    void HideHardCurrencyPopup();
    void UpdateUIGem();
    void DisplayPreviewPopup(engine::Action callBack);
    void HidePreviewPopup();
    void DisplayStoryPopup(int storyIdx, engine::Action cb);
    void ShowStory() { DisplayStoryPopup(0, {}); }
    void DisplayReveal(bool value, engine::Action revealCB, std::string_view buttonName, bool afterTheShow = false);
    void DisplayNextStory(bool value, const std::string& nextStory, engine::Action newShowCB);
    bool IsShowPopupUp() const;  // the reveal's, or the offer of the next show
    void InitDecoOptionalPopup(std::function<void(int)> onSelected, engine::Action onYes, engine::Action onNo);
    void DisplayDecoOptionalPopup(std::string_view name, int index);
    bool DecoOptionalPopupActive() const;
    void CloseDecoOptionalPopup();
    void DisplayCheatPopup();
    void DisplayLockScreen(bool value) { engine::SetActive(m_lockScreen, value); }
    void ShowFps(bool value) { engine::SetActive(m_fps, value); }
    bool PopupVisible() const;  // the offline earnings or a claimed toast
    bool RewardedPopupVisible() const;

    // Rewarded offers and offline earnings
    void ShowOfferReward(double amount, OFFER_TYPE type, float timeClick);
    void DisplayRewardedPopup(double amount, std::string_view type);
    void DisplayMoneyRewardEffect();
    void PlayMoneyCounter();  // the counter's bounce when flying money lands
    void DisplayOfferPopup(OFFER_TYPE type, bool value, double amount, bool isFreeSupported, float timeClick);
    void SwitchStatus(engine::Object* go, bool value, float duration);  // and back after `duration`
    void DisplayOfflineEarningPopup(double seconds, double amount, double amountExtra);

    // Interstitial breaks and the review prompt
    void PlayISIfAvailable(float duration, engine::Action finish);
    void DisplayPreFSPopup(engine::Action finish);
    void DisplayReviewPopupIfAvailable();
    void DisplayReviewPopup();

    // Minigame invitations
    void UpdateInterview();
    void ShowNewMail();
    bool IsMainScreenAtRest() const;
    void AnnounceMail(int invitation);  // its notice, once nothing covers the main screen
    void DeliverMail(int invitation);   // once the main screen is up, with its interface
    void ShowMailBallonPopup(bool value, engine::Vec3 worldPosition, engine::Camera* camera);
    void ShowMinigamePopup();
    void ShowInterView();
    void HideInterView(bool isShowedInterView);
    PopupMenu* GetMinigamesPopup(std::string_view game) const;  // "Conference/Open"

    // Missions
    void RefreshMissionNotification();
    void MissionUpdated(const std::string& id) { UpdateMissionProgress(id); }
    void UpdateMissionProgress(const std::string& id);
    void DisplayMissionComplete(const MissionInfoDatabase& info, const std::string& description);

    TriviaPopMenu* GetTriviaPopUp() const;
    ReplyToChatPopMenu* GetReplyToChatPopUp() const;
    RewardReplyToChatPopMenu* GetRewardReplyToChatPopUp() const;
    engine::Canvas* GetMainCanvas() const;
    engine::Raycaster* UIRaycaster() const;
    engine::Rect* GetMoneyAnchor() const;
    engine::Rect* GetGemAnchor() const;
    engine::Object* GetObjectPooling() const { return m_pooling; }
    bool HasOpenMenu() const { return _hasOpenMenu; }
    float PopupHideDelayTime() const { return _popupHideDelayTime; }
    bool EnableCountdownPopupHide() const { return _enableCountdownPopupHide; }

    // Set in the scene
    Ref<engine::Raycaster> uiRaycaster;
    Ref<engine::Canvas> m_canvas;
    Ref<engine::Object> m_pooling;  // parent of the pooled effects
    Ref<engine::Rect> m_moneyAnchor;
    Ref<engine::Rect> m_gemAnchor;
    std::map<VISIBLE_GROUP_TYPE, std::vector<Ref<engine::Object>>> m_displayGroup;
    Ref<engine::Object> m_minigames;  // root of the mail popups
    Ref<engine::Object> m_lockScreen;
    Ref<engine::Object> m_fps;
    Ref<MakeoverMenu> makeoverMenu;
    Ref<SettingMenu> settingMenu;
    Ref<StoryMenu> storyMenu;
    Ref<HeadMenu> headMenu;
    Ref<FooterMenu> footerMenu;
    std::map<OFFER_TYPE, Ref<RewardPopupMenu>> m_rewardPopup;
    std::map<OFFER_TYPE, Ref<RewardedPopupMenu>> m_rewardedPopup;
    Ref<OfflineEarningPopupMenu> offlineEarningPopup;
    Ref<OptionalPopupMenu> decoOptionPopup;
    Ref<CheatPopupMenu> cheatPopup;
    Ref<InputPopupMenu> inputPopup;
    Ref<ItemUnlockPopupMenu> itemUnlock;
    Ref<RevealPopupMenu> revealPopup;
    Ref<NewShowPopupMenu> newShowPopup;
    Ref<PopupMenu> noConnection;
    Ref<ErrorPopupMenu> errorPopup;
    Ref<MissionPopupMenu> missionPopup;
    Ref<EpicPopupMenu> epicUpgradePopup;
    Ref<ConfirmPopupMenu> finishTaskPopup;
    Ref<HardCurrencyPopupMenu> hardCurrencyPopup;
    Ref<ConfirmPopupMenu> preFSPopup;
    Ref<ConfirmPopupMenu> postFSPopup;
    Ref<TriviaPopMenu> triviaPopUp;
    Ref<ReplyToChatPopMenu> replyToChatPopUp;
    Ref<RewardReplyToChatPopMenu> rewardReplyToChatPopUp;
    Ref<PopupMenu> missionCompletePopup;  // carries a MissionItem, itself or below
    Ref<ConfirmPopupMenu> previewPopup;
    Ref<StoryPopupMenu> storyPopup;

private:
    struct VisibleGroup {
        VISIBLE_GROUP_TYPE Type;
        bool Value;
        bool UpdateRoomView;
    };

    void Created() override;
    void FirstFrame() override;
    void FrameStep() override { UpdateInterview(); }
    void AfterFrame() override { ProcessDisplayGroup(); }

    void OpenScreen(Menu& screen);
    void ApplyDisplayGroup(const VisibleGroup& change);
    void HideForCutScene() { DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, false, true); }
    void PayReward(double amount);
    void DisplayPostFSPopup(const std::string& message);

    std::array<Ref<Menu>, 3> _menus;
    Ref<Menu> _currentMenu;
    std::vector<VisibleGroup> _visibleGroups;  // pending
    std::set<VISIBLE_GROUP_TYPE> _hiddenGroups;
    engine::Action _hidePreviewCallBack;
    float _popupHideDelayTime = 5;
    bool _enableCountdownPopupHide = false;
    bool _hasOpenMenu = false;
};

}  // namespace game
