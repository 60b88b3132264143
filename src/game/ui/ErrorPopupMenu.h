#pragma once

#include <string_view>

#include "game/ui/PopupMenu.h"

namespace game {

// One error text.
class ErrorPopupMenu : public PopupMenu {
public:
    void Set(std::string_view error);

    engine::Handle<engine::Text> m_error;
};

}  // namespace game
