/*
 * Runs the main screen around the catalogue: the boosts, the upgrade speed, the hint for missing
 * money, the mail button and the way to the next story. FirstFrame collects the parts found among
 * the children, and PostLoadScene sets _update, which lets FrameStep begin to run the boosts,
 * automatic taps and offline earnings. The upgrade speed is kept in GameState and not here, so
 * other screens see the same value. Most clicks are passed straight on to a manager.
 */
#include "game/ui/MakeoverMenu.h"

#include <algorithm>
#include <array>

#include "engine/device/Preferences.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameOfflineEarningManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuParts.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 2> SpeedNames{"x1", "x10"};  // by UpgradeSpeedType
// Follows the list of names, so the cycling and the clamping below keep to its length.
constexpr int SpeedCount = SpeedNames.size();
constexpr float NoMoneyHintSeconds = 1;

}  // namespace

void MakeoverMenu::FirstFrame() {
    _slider = Owner().Get<engine::Slider>();
    // Must be read before the slider is moved, because the scene's first value marks the interface
    // view.
    if (_slider) _sliderDefaultValue = _slider->Value();
    for (auto* tab : Owner().GetAllBelow<EconomyDatabase>()) _economyDatabases.emplace_back(tab);
    _nextStory = Owner().FindBelow("DragGroup/BtnNextChapter");
    if (m_MailButton) {
        // Drops the handlers added earlier, so one press opens the minigame popup once.
        m_MailButton->onClick.Clear();
        m_MailButton->onClick.Add(*this, &MakeoverMenu::OnClickMailbutton);
    }
    UpgradeSpeedUI();
    RestartTapWindow();
}

void MakeoverMenu::PostLoadScene() {
    _update = true;
    Hub().MenuManager().UpdateAdsStatus();
}

void MakeoverMenu::FrameStep() {
    // Until a room has loaded there is nothing to earn from, but the auto-tap display and its
    // offer below are kept up all the same.
    if (_update) {
        UpdateUI();
        StepAutoTap();
        Hub().GameOfflineEarningManager().UpdateOfflineEarning();
    }
    const GameAdsManager& ads = Hub().GameAdsManager();
    engine::SetActive(_autoTap, ads.IsAutoTap());
    if (ads.IsAutoTap())
        MenuParts::ShowRemaining(_autoTapRemaining, ads.AutoTapRemainingPercent(), ads.AutoTapRemaining());
    UpdateAutoTapOffer();
}

void MakeoverMenu::UpgradeSpeedClicked(engine::Object& go) {
    MenuParts::PlayClip(&go);
    int& speed = Hub().GameState().UpgradeSpeed;
    // With two speeds this goes 0, 1, 0. An index beyond the last also returns to 0. The reference
    // writes the result straight into GameState.
    speed = speed >= SpeedCount - 1 ? 0 : speed + 1;
    UpgradeSpeedUI();
    Hub().GameAnalyticsManager().UpgradeSpeedChange(speed);
    for (auto* tab : Owner().GetAllBelow<EconomyDatabase>()) tab->UpdateUIBuy(true);
}

void MakeoverMenu::UpgradeSpeedUI() {
    int& speed = Hub().GameState().UpgradeSpeed;
    // The clamped value is written back, so a stored 5 becomes 1 before it is used as an index
    // into the names.
    speed = std::clamp(speed, 0, SpeedCount - 1);
    UpgradeSpeedUI(SpeedNames[static_cast<size_t>(speed)]);
}

void MakeoverMenu::UpgradeSpeedUI(std::string_view text) {
    MenuParts::ShowText(_upgradeSpeed, text);
}

void MakeoverMenu::SetNotEnoughMoney(const engine::Rect& card) {
    // While the hint is up, further presses change neither its card nor the time it has left.
    if (!animatorNoMoney || animatorNoMoney->ActiveSelf()) return;
    _noMoneyCard = card;
    KeepNoMoneyHintOverCard();
    animatorNoMoney->SetActive(true);
    // The manager owns the call: this screen may be off by then, which would leave the hint on for good.
    engine::Timer::DelayedCall(
        NoMoneyHintSeconds, [hint = animatorNoMoney] { engine::SetActive(hint, false); }, &Hub().MenuManager());
}

// The press that shows the hint may go on to drag the list, and the cards glide when the tray moves or a neighbour
// goes; a hint left where it was pressed points at another card. With its card gone it has nothing to say.
void MakeoverMenu::KeepNoMoneyHintOverCard() {
    if (!engine::IsActive(animatorNoMoney)) return;
    // ActiveInScene also covers a card that is itself on but lies under a parent that is switched
    // off, as on a hidden tab.
    if (!_noMoneyCard || !_noMoneyCard->Owner().ActiveInScene()) return animatorNoMoney->SetActive(false);
    engine::RectOf(*animatorNoMoney).SetWorldPosition(_noMoneyCard->WorldPosition());
}

void MakeoverMenu::OnClickMailbutton() {
    Hub().MenuManager().ShowMinigamePopup();
}

void MakeoverMenu::ShowMailButton(bool isShow) {
    if (!m_MailButton) return;
    m_MailButton->Owner().SetActive(isShow);
    if (isShow) StartMinigameTutorial();
}

// The current minigame's name picks the tutorial, and a key already in the preferences means it
// was seen. The photo shoot has two in order: with the first seen and the second not, ShowDating2
// starts once GameMiniManager says that date is on. Any other game starts none.
void MakeoverMenu::StartMinigameTutorial() {
    const engine::Preferences& seen = engine::TheDevice().preferences;
    const std::string game = Hub().GameMiniManager().GetMinigameName();
    // Takes the tutorial as a member pointer, so that each one is started in the same way, with
    // the minigame's tutorial flag raised before it runs.
    const auto start = [](void (GameTutorialManager::*tutorial)()) {
        GameMiniManager::SetShowTutorial(true);
        (Hub().GameTutorialManager().*tutorial)();
    };
    if (game == gameInterViewId) {
        if (!seen.Has(TutorialKeys::Interview)) start(&GameTutorialManager::ShowTutorialInterview);
    } else if (game == gamePhotoShootId && !Hub().GameState().RevealViewed()) {  // her dates end with the show
        if (!seen.Has(TutorialKeys::PhotoShoot))
            start(&GameTutorialManager::ShowTutorialPhotoShoot);
        else if (!seen.Has(TutorialKeys::SecondDate) && GameMiniManager::ShowDating2())
            start(&GameTutorialManager::ShowDating2);
    }
}

void MakeoverMenu::ShowInterview() {
    Hub().MenuManager().ShowInterView();
}

void MakeoverMenu::ShowNewMail() {
    Hub().MenuManager().ShowNewMail();
}

void MakeoverMenu::RevealClicked(bool clicked) {
    Hub().RoomManager().RevealClicked(clicked);
}

void MakeoverMenu::NextStoryClicked() {
    // The click is counted even if there turns out to be no next story.
    Hub().GameAnalyticsManager().CustomerNextStoryClick();
    const std::string next = Hub().RoomManager().GetNextStory();
    // An empty name means that no story follows, and the current one stays.
    if (!next.empty()) Hub().RoomManager().StoryChanged(next);
}

}  // namespace game
