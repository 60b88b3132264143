#pragma once

#include "engine/scene/Component.h"
#include "game/services/CrossPromotionItemSet.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The row of one promoted game.
class CrossPromotionItem : public engine::Component {
public:
    void OnSetItem(const CrossPromotionItemSet& record);
    void OnClick(const std::string& url);  // opens only web and store links

    // Set in the scene
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtDescription;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Button> btnInstall;
};

}  // namespace game
