/*
 * Fills a fixed set of text lines, hiding those beyond the given values, and moves the popup off
 * on the first frame that AcceptsInput() holds.
 */
#include "game/activities/minigames/TextTimerPopupMenu.h"

#include "engine/ui/Text.h"

namespace game {

void TextTimerPopupMenu::Set(const std::vector<std::string>& values) {
    for (size_t i = 0; i < optionals.size(); ++i) {
        optionals[i]->SetActive(i < values.size());
        if (i < values.size()) optionals[i]->GetBelow<engine::Text>()->SetText(values[i]);
    }
}

void TextTimerPopupMenu::FrameStep() {
    PopupMenu::FrameStep();
    if (AcceptsInput()) MoveOffscreen();
}

}  // namespace game
