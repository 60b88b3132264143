#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "game/ui/Menu.h"

namespace engine {
class Button;
class Image;
class Rect;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EconomyDatabase;
enum class RoomViewType;

// The main screen: the catalogue tabs (among its children), tapping for money, the room-view slider, the upgrade
// speed and the mail button. The boosts run down and the offline earnings are polled only while it is active.
class MakeoverMenu : public Menu {
public:
    void PostLoadScene() override;
    void UpdateUI();  // runs the boosts down by one frame
    void RemoteConfigUpdate() {}
    const std::vector<engine::Handle<EconomyDatabase>>& GetEconomyDatabase() const { return _economyDatabases; }

    void UpgradeSpeedClicked(engine::Object& go);  // `go` plays its clip
    void UpgradeSpeedUI();
    void UpgradeSpeedUI(std::string_view text);
    void SetNotEnoughMoney(const engine::Rect& card);  // the hint stays over the card while it shows
    void OnClickMailbutton();
    void ShowMailButton(bool isShow);  // may start a minigame's tutorial
    void ShowInterview();
    void ShowNewMail();
    void RevealClicked(bool clicked);
    void NextStoryClicked();
    void DisplayNextStory(bool value) { engine::SetActive(_nextStory, value); }

    // Tapping for money
    void MoneyClicked(engine::Rect& rect);  // the money flies from `rect`
    void AutoTapOfferClicked();
    engine::Object* GetMoneyClick() const { return m_MoneyClick; }
    void DisplayGetMoneyBtn(bool value) { engine::SetActive(m_MoneyClick, value); }

    // The room-view slider: 0 is the full view, 1 the mini view, and its first value the interface view.
    void OnPointerDown();
    void OnPointerUp();
    void UpdateRoomView(RoomViewType type, bool updateScrollView, float duration);
    void UpdateScrollViewBounds();
    void SliderVisible(bool value);
    bool SliderInteractable() const { return _sliderInteractable; }
    void SetSliderInteractable(bool value);

    // Set in the scene
    float m_MoneyPerTapRatio = 0.01f;
    float m_MinimumPressDuration = 0.5f;  // a longer press on the slider is a hold
    engine::Handle<engine::Object> m_MoneyClick;
    engine::Handle<engine::Text> _upgradeSpeed;
    engine::Handle<engine::Button> m_MailButton;
    engine::Handle<engine::Object> _autoTapOfferTrans;  // with the children "Offline" and "NoAds"
    engine::Handle<engine::Object> _autoTapRemaining;   // a fill image or a text
    engine::Handle<engine::Object> _autoTap;
    engine::Handle<engine::Image> _autoTapOfferProgress;
    engine::Handle<engine::Object> animatorNoMoney;
    std::string gameInterViewId = "conference";
    std::string gamePhotoShootId = "photoshoot";

private:
    void FirstFrame() override;
    void FrameStep() override;
    void AfterFrame() override { KeepNoMoneyHintOverCard(); }

    void KeepNoMoneyHintOverCard();
    void StartMinigameTutorial();
    void Tap(engine::Rect* from);
    void StepAutoTap();
    void UpdateAutoTapOffer();
    void RestartTapWindow();
    void SetHolding(bool holding);
    void FinishRoomView(RoomViewType type, bool updateScrollView);

    engine::Handle<engine::Slider> _slider;
    engine::Tween _sliderTween;
    float _sliderDefaultValue = 0;
    bool _sliderInteractable = true;
    double _endHoldInputTime = 0;
    std::vector<engine::Handle<EconomyDatabase>> _economyDatabases;
    engine::Handle<engine::Object> _nextStory;
    engine::Handle<const engine::Rect> _noMoneyCard;
    float _autoTapDelta = 0;  // time left in the window in which manual taps are counted
    int _autoTapCount = 0;
    double _startTime = 0;  // of the last automatic tap; 0 before the first
    bool _update = false;   // a room has loaded
};

}  // namespace game
