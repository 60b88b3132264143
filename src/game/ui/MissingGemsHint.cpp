#include "game/ui/MissingGemsHint.h"

#include <fmt/format.h>

#include "engine/base/Currency.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "game/ui/MenuParts.h"

namespace game {
namespace {

constexpr float HintSeconds = 1;  // as long as the cards' "Not enough money"

}  // namespace

std::string MissingGemsHint::Words(int missing) {
    return fmt::format("{} more {} to go!", engine::Currency::KiloFormat(missing), missing == 1 ? "gem" : "gems");
}

void MissingGemsHint::Show(const engine::Rect& button, int missing) {
    if (!bubble) return;
    _button = button;
    _shownSeconds = 0;
    MenuParts::ShowText(words, Words(missing));
    bubble->SetActive(false);  // a tap on another button while it shows says its own figure, with its own shake
    bubble->SetActive(true);
    engine::SetActive(standsFor, false);
    StandInPlace();
}

// The list may scroll under it, and its button may go with the row.
void MissingGemsHint::AfterFrame() {
    if (!engine::IsActive(bubble)) return;
    _shownSeconds += engine::Time().delta;
    if (_shownSeconds > HintSeconds || !_button || !_button->Owner().ActiveInScene()) return Hide();
    StandInPlace();
}

// Over its own place when it has one, else over the button.
void MissingGemsHint::StandInPlace() {
    engine::RectOf(*bubble).SetWorldPosition(place ? place->WorldPosition() : _button->WorldPosition());
}

void MissingGemsHint::Hide() {
    engine::SetActive(bubble, false);
    engine::SetActive(standsFor, true);
}

void MissingGemsHint::Deactivated() {
    Hide();  // or a popup opened again would still show the last one
}

}  // namespace game
