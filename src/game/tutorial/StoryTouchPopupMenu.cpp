/*
 * Shows a character's speech one page at a time. Set fills the bubble with the first page, and an
 * accepted tap goes through OnClicked to CheckConversion, which shows the next page or moves the
 * story state on. Set must come before the taps, since it resets the page index and the click
 * guard.
 */
#include "game/tutorial/StoryTouchPopupMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/ResourceManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/GameHapticManager.h"
#include "game/tutorial/GameTutorialManager.h"

namespace game {
namespace {

// An image that is switched off keeps its old sprite. A sprite that does not load turns the image
// transparent.
void ShowSprite(engine::Image* image, const std::string& path) {
    if (!image || !image->Owner().ActiveSelf()) return;
    image->SetSprite(Hub().ResourceManager().LoadSprite(path));
    image->SetAlpha(image->GetSprite() ? 1 : 0);
}

}  // namespace

void StoryTouchPopupMenu::Set(const std::string& name, std::vector<std::string> pages, STORY_TAP tapToClose,
                              const std::string& type, const std::string& emotion) {
    ShowSprite(m_Avatar, "Sprites/Avatars/NPC/" + emotion + "/" + name);
    ShowSprite(m_Talk, "Sprites/Dialogs/talk_" + type);
    ShowSprite(m_Arrow, "Sprites/Dialogs/arrow_" + type);
    isClicked = false;
    _lstConversion = std::move(pages);
    _conversionIdx = 1;
    m_CharacterName->SetText(name);
    m_Conversion->SetText(_lstConversion.empty() ? "" : _lstConversion.front());
    _tapToClose = tapToClose;
}

void StoryTouchPopupMenu::Activated() {
    PopupMenu::Activated();
    if (IsTapToClose()) PlayCountDownHide();
}

void StoryTouchPopupMenu::OnClicked() {
    if (_timeRemaining > 0 || _tapToClose == STORY_TAP::NONE || isClicked) return;
    isClicked = true;
    PlayCountDownHide();
    if (m_haptic != engine::HapticType::None) Hub().GameHapticManager().Play(m_haptic);
    ResetTime();
    CheckConversion();
}

void StoryTouchPopupMenu::CheckConversion() {
    // With two pages the first tap shows the second and the next tap lands here. isClicked then
    // stays true, so more taps cannot advance the story again before the next Set.
    if (_conversionIdx >= _lstConversion.size()) {
        Hub().GameTutorialManager().IncreaseState();
        return;
    }
    isClicked = false;
    m_Conversion->SetText(_lstConversion[_conversionIdx++]);
}

}  // namespace game
