#pragma once

#include <string_view>

#include "game/ui/PopupMenu.h"

namespace engine {
class Image;
}

namespace game {

// A title, a description and an icon.
class InfoPopupMenu : public PopupMenu {
public:
    void Set(std::string_view title, std::string_view desc, std::string_view icon);

    engine::Handle<engine::Text> m_Title;
    engine::Handle<engine::Text> m_Description;
    engine::Handle<engine::Image> m_Icon;
    bool m_AutoHide = false;  // leaves when its input guard has run out

private:
    void FrameStep() override;
};

}  // namespace game
