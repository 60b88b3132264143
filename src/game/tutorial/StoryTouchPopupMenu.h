#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Haptics.h"
#include "game/content/StoryDatabase.h"
#include "game/ui/PopupMenu.h"

namespace engine {
class Image;
}

namespace game {

// A speech bubble. Taps turn its pages; the one after the last page moves the story on.
class StoryTouchPopupMenu : public PopupMenu {
public:
    void Set(const std::string& name, std::vector<std::string> pages, STORY_TAP tapToClose, const std::string& type,
             const std::string& emotion);
    void OnClicked();
    void OnBack() override { OnClicked(); }
    bool IsTapToClose() const { return _tapToClose == STORY_TAP::DIALOG || _tapToClose == STORY_TAP::ANYWHERE; }

    // Set in the scene
    engine::Handle<engine::Text> m_CharacterName;
    engine::Handle<engine::Text> m_Conversion;
    engine::Handle<engine::Image> m_Avatar;
    engine::Handle<engine::Image> m_Talk;
    engine::Handle<engine::Image> m_Arrow;  // optional
    engine::HapticType m_haptic = engine::HapticType::None;

private:
    void Activated() override;
    void CheckConversion();

    STORY_TAP _tapToClose = STORY_TAP::DIALOG;
    std::vector<std::string> _lstConversion;
    size_t _conversionIdx = 0;  // of the next page
    bool isClicked = false;
};

}  // namespace game
