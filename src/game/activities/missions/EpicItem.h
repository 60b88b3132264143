#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class EpicDataSet;
class EpicInfoDatabase;

// One epic's row: its level, its bonus and the button that buys the next level with gems.
class EpicItem : public engine::Component {
public:
    void Set(const EpicInfoDatabase& info, const std::string& itemKey, engine::Action onClick);
    void UpdateLevelEpic();
    void OnClickEpicUpgrade();
    // The cost and the gain of the next level are empty at the last level.
    void UpdateUI(const std::string& targetCost, const std::string& targetIncome, const std::string& income,
                  const std::string& strProgress, float progress);
    void MaxUpgrade();
    void ShowAffordable();  // greys the button while the gems fall short of the price; it still takes the click

    // Set in the scene
    engine::Handle<engine::Image> m_EpicIcon;
    engine::Handle<engine::Text> m_EpicName;
    engine::Handle<engine::Text> m_EpicDescription;
    engine::Handle<engine::Text> m_EpicCost;
    engine::Handle<engine::Text> m_EpicIncome;
    engine::Handle<engine::Text> m_EpicProgress;
    engine::Handle<engine::Slider> m_EpicSliderProgress;
    engine::Handle<engine::Object> m_EpicUpgrade;  // the price and the button
    engine::Handle<engine::Button> m_UpgradeButton;

private:
    void Activated() override {
        if (_set) UpdateLevelEpic();  // a reset may have taken the levels away
    }
    int TopLevel() const;
    int NextPrice() const;  // in whole gems

    std::string _itemKey;
    std::shared_ptr<const EpicDataSet> _set;  // none until the row is bound
};

}  // namespace game
