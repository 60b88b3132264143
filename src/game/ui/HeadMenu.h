#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"
#include "game/services/CrossPromotionItemSet.h"
#include "game/ui/OfferShowing.h"

namespace engine {
class Image;
class Rect;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The bar at the top: money, income, gems, the chapter's progress, two rewarded offers and the way to other screens.
class HeadMenu : public engine::Component {
public:
    void RemoteConfigUpdate(bool isOnline);
    const std::vector<CrossPromotionItemSet>& GetCrossPromotionItemSet() const { return _crossPromotionItemSets; }
    void RefreshGemValue();
    void UpdateMissionNotification(bool hasNotification);
    engine::Object* Mission() const { return _mission; }

    void SettingClicked();
    void StoryClicked();
    void MissionClicked();
    void EpicUpgradeClicked();
    void GemClicked();
    void OnPointerDown();  // three long presses in a row open the cheat menu
    void OnPointerUp();

    // The offers
    void RandomOfferClicked();
    void X2OfferClicked();
    engine::Object* RewardRandom() const { return _randomOffer; }

    // The milestone segments
    void UpdateMilestoneGroup();
    void UpdateMilestoneGroupStatus(int milestone);
    void ClearMilestoneGroup();
    engine::Rect* MilestoneRect(int id) const;
    engine::Vec2 MilestoneRect() const;  // the end of the bar's fill, in screen pixels

    // Set in the scene
    bool m_rwRandomShowCountdown = true;  // the bar raises and lowers this offer
    bool m_rwX2ShowCountdown = false;
    float m_MinimumCheatPressDuration = 2;
    engine::Handle<engine::Object> _userProgress;  // a slider or a fill image
    engine::Handle<engine::Text> _moneyValue;
    engine::Handle<engine::Text> _moneySecondValue;
    engine::Handle<engine::Text> _gemValue;
    engine::Handle<engine::Object> _gemNotification;
    engine::Handle<engine::Object> _gemGroup;
    engine::Handle<engine::Rect> _gemRect;  // first target of the epic tutorial
    engine::Handle<engine::Object> _milestonePrefab;
    engine::Handle<engine::Rect> _milestoneContent;
    engine::Handle<engine::Object> _notification;  // the mission badge
    engine::Handle<engine::Object> _mission;
    engine::Handle<engine::Object> _randomOffer;
    engine::Handle<engine::Object> _randomOfferFree;
    engine::Handle<engine::Image> _random;
    engine::Color _randomColorStart{1};
    engine::Color _randomColorTarget{1};
    engine::Handle<engine::Object> _x2Offer;  // with the children "Offline" and "NoAds"
    engine::Handle<engine::Object> _x2;
    engine::Handle<engine::Object> _remaining;  // a fill image or a text

private:
    void FirstFrame() override;
    void FrameStep() override;

    void InitRef();
    void UpdateProgress();
    void UpdateMoneyValue();
    void UpdateX2Progress();
    void UpdateRWRandom();
    static bool IsRandomOfferDue();
    void RaiseRandomOffer();
    void LowerRandomOffer();
    void ShowRandomAmount();
    void UpdateRWX2();
    void CheckGemNotification(int gem);

    std::map<int, engine::Handle<engine::Object>> _milestones;
    std::vector<CrossPromotionItemSet> _crossPromotionItemSets;
    engine::Handle<engine::Slider> _randomOfferProgress;
    engine::Handle<engine::Slider> _x2OfferProgress;
    engine::Handle<engine::Text> _randomOfferValue;
    engine::Handle<engine::Text> _randomOfferFreeValue;
    engine::Tween _randomColorTween;
    OfferShowing _randomShowing;
    OfferShowing _x2Showing;
    double _endHoldInputTime = 0;
    int _holdCheatNumber = 0;
    int _currentGem = -1;
    bool _hasNotification = false;

    // What the bar shows, so that a frame in which nothing changed writes nothing.
    std::optional<double> _shownMoney;
    std::optional<double> _shownIncome;
    std::optional<double> _shownRandomAmount;
    std::optional<float> _shownProgress;
};

}  // namespace game
