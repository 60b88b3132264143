#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Rect;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MissionDataSet;
class MissionInfoDatabase;

// Whether the missions offer it now. One that counts an activity that is switched off is not offered, for its goal
// could not be reached; its saved count waits until the activity comes back.
bool IsMissionOffered(std::string_view id);

// One mission's row with its progress and claim button. The mission-complete toast is such a row too, unbound.
class MissionItem : public engine::Component {
public:
    void Set(const MissionInfoDatabase& info, engine::Action updatePopup);  // `updatePopup` runs as each gem arrives
    void Set(std::string_view title, std::string_view description, const std::string& icon);
    void Refresh();
    void HandleClickButton();
    void UpdateUI(int target, int current, int income);
    void MaxUpgrade();
    engine::Rect* GetGemRect() const;

    // Set in the scene
    engine::Handle<engine::Text> m_Title;  // optional
    engine::Handle<engine::Text> m_Description;
    engine::Handle<engine::Text> m_Income;
    engine::Handle<engine::Text> m_Progress;
    engine::Handle<engine::Slider> m_SliderProgress;
    engine::Handle<engine::Image> m_Icon;
    engine::Handle<engine::Button> claimBtn;  // its child "Highlight" shows while it can be claimed
    engine::Handle<engine::Button> doneBtn;

private:
    void Activated() override { Refresh(); }
    void FlyGems(int gems);
    void GemArrived();

    std::shared_ptr<const MissionDataSet> _set;  // none until the row is bound
    engine::Action _callBack;
};

}  // namespace game
