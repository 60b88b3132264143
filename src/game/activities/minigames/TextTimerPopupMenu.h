#pragma once

#include <string>
#include <vector>

#include "game/ui/PopupMenu.h"

namespace game {

// A few lines of text that leave by themselves when the input guard has run out.
class TextTimerPopupMenu : public PopupMenu {
public:
    void Set(const std::vector<std::string>& values);

    std::vector<engine::Handle<engine::Object>> optionals;  // the lines; each has a text below it

private:
    void FrameStep() override;
};

}  // namespace game
