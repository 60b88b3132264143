#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/economy/ExchangeDatabase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A row of the gem shop. It pays what its package was worth when the shop opened.
class ExchangeItem : public engine::Component {
public:
    void Set(const ExchangeItemSet& set, engine::Action updateUIGem);
    void Clicking();
    void ShowAffordable();  // greys the button while the gems fall short of the price; it still takes the click

    // Set in the scene
    engine::Handle<engine::Button> m_EarningButton;
    engine::Handle<engine::Text> m_EarningDisplay;
    engine::Handle<engine::Text> m_EarningPrice;
    engine::Handle<engine::Text> m_EarningValue;
    std::vector<engine::Handle<engine::Object>> m_lsLabels;

private:
    int MissingGems() const;  // in whole gems; 0 when the price is within reach

    ExchangeItemSet _set;
    double _money = 0;
    bool _inited = false;
    engine::Action _updateUIGemCallBack;
};

}  // namespace game
