/*
 * Lets the player pick one of several numbered looks for a decoration. Set loads the pictures and
 * marks the current choice, OnSelected moves the mark and reports each tap, and the yes and no
 * callbacks come from SetListener. Options count from 1, so 0 stands for no choice and keeps the
 * yes button disabled.
 */
#include "game/ui/OptionalPopupMenu.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/ui/MenuParts.h"

namespace game {

void OptionalPopupMenu::SetListener(std::function<void(int)> selected, engine::Action yes, engine::Action no) {
    onSelected = std::move(selected);
    onYes = std::move(yes);
    onNo = std::move(no);
}

void OptionalPopupMenu::Clear() {
    SetListener({}, {}, {});
}

void OptionalPopupMenu::Set(std::string_view name, int index, bool isShowNoButton) {
    if (m_yes) m_yes->SetInteractable(index > 0);
    if (m_no) m_no->Owner().SetActive(isShowNoButton);

    const std::string& customer = Hub().GameState().Customer;
    const bool showEvent = Hub().GameEventManager().ShowOptionEvent(customer);
    // Colons are dropped because the name becomes part of a sprite path.
    const std::string item = engine::ReplaceAll(name, ":", "");
    // Stops at the shorter list, so a picture without a mark, or a mark without a picture, is
    // skipped.
    for (size_t i = 0; i < std::min(optionalDecos.size(), optionals.size()); ++i) {
        engine::Object& mark = *optionals[i];
        const int option = static_cast<int>(i) + 1;
        // For an event option the mark's parent is switched, which hides the whole option and not
        // just its mark.
        if (std::ranges::count(lsOptionalDecoEvents, &mark, &engine::Handle<engine::Object>::Get) > 0)
            engine::SetActive(mark.Parent(), showEvent);
        // For customer "Ann", name "Wall: Blue" and i = 1 the path is "Sprites/Options/Ann/Wall
        // Blue_02".
        MenuParts::ShowSprite(optionalDecos[i], fmt::format("Sprites/Options/{}/{}_{:02}", customer, item, option));
        mark.SetActive(option == index);
    }
}

void OptionalPopupMenu::SetText(std::string_view title, const std::vector<std::string>& values) {
    MenuParts::ShowText(m_title, title);
    for (size_t i = 0; i < std::min(optionals.size(), values.size()); ++i)
        MenuParts::ShowText(optionals[i]->GetBelow<engine::Text>(), values[i]);
}

void OptionalPopupMenu::OnSelected(engine::Object& go) {
    // The option's number is the name of the tapped object, so the scene must name these objects
    // with integers; others are ignored.
    const auto option = engine::ParseInt(go.Name());
    if (!option || IsMovingOff()) return;
    if (m_yes) m_yes->SetInteractable(true);
    engine::Invoke(onSelected, *option);

    engine::Object* selected = go.Child("Select");
    // Without a "Select" child the marks stay as they were, though the choice has already been
    // reported.
    if (!selected) return;
    curSelected = selected;
    for (engine::Object* mark : optionals) engine::SetActive(mark, mark == curSelected);
}

}  // namespace game
