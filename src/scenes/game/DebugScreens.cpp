/*
 * Builds the cheat popup and the frame rate label and registers both with the menu manager. The
 * cheat buttons call straight into CheatPopupMenu, which takes its input from the popup's entry
 * field and has a log label below the buttons.
 */
#include "scenes/game/DebugScreens.h"

#include "game/services/CheatPopupMenu.h"
#include "game/services/FPSHandler.h"
#include "game/ui/MenuManager.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using Cheats = game::CheatPopupMenu;

void AddCheatButtons(Widget grid, Cheats& menu) {
    // Leaves the click handler to the caller, because some cheats are plain methods and others
    // need an argument.
    const auto button = [&](std::string name, std::string text, engine::Color color) {
        return TextButton(grid, std::move(name), std::move(text), color, 34);
    };
    // The entry field is looked up at the tap and not while building, so the handler sees what has
    // been typed by then.
    button("AddMoney", "Add money / Go to C#", Theme::Green).OnClick(menu, [&menu] {
        menu.AddMoney(*menu.m_inputField);
    });
    button("AddGem", "Add gems", Theme::Green).OnClick(menu, [&menu] { menu.AddGem(menu.m_inputField->GetText()); });
    button("AddMaxMoney", "Max money", Theme::Green).OnClick(menu, &Cheats::AddMaxMoney);
    button("ResetMoney", "No money", Theme::Green).OnClick(menu, &Cheats::ResetMoney);

    const Widget tasks = button("TaskDependency", "Task Dependency", Theme::Violet);
    // The button is captured by value, as the local widget is gone by the time of a tap, and is
    // passed on so that the menu knows which button was used.
    tasks.OnClick(menu, [&menu, tasks] { menu.SwitchDependency(tasks); });
    const Widget stories = button("StoryDependency", "Story Dependency", Theme::Violet);
    stories.OnClick(menu, [&menu, stories] { menu.SwitchStoryDependency(stories); });
    button("Invite", "Minigame", Theme::Violet).OnClick(menu, &Cheats::ShowMinigames);
    button("ToC4", "Go to C4", Theme::Violet).OnClick(menu, &Cheats::ToC4);
    button("EconomySync", "Sync economy", Theme::Violet).OnClick(menu, &Cheats::EconomySync);
    button("MediationDebugger", "Ad debugger", Theme::Violet).OnClick(menu, &Cheats::ShowMediationDebugger);

    button("ClearPreferences", "Clear preferences", Theme::Pink).OnClick(menu, &Cheats::ClearPreferences);
    button("ResetGame", "Reset game", Theme::Pink).OnClick(menu, &Cheats::Reset);
}

void BuildCheatMenu(const GameSceneParts& parts) {
    const PopupParts popup = Popup(parts.popups, "Cheats", {"Cheats", {1000, 1500}, Theme::Violet, true});
    auto& menu = popup.root.Add<Cheats>();  // shown by activation, so without clips
    popup.Close().OnClick(menu, &Cheats::OnBack);
    parts.menus.cheatPopup = menu;

    menu.m_inputField = TextField(popup.body, "Entry", "Amount, customer or folder", 60).Top(0, 110);
    // The popup's body is divided by fixed heights: entry to 110, grid from 136 to 886, log from
    // 900 down. The twelve buttons make six rows, 6 * 110 + 5 * 16 = 740 of the 750 units; another
    // row has to be scrolled to.
    const Widget grid = ScrollGrid(popup.body, "Buttons", 2, 110, 16).Top(136, 750);
    AddCheatButtons(grid.Child("Content"), menu);
    const Widget log = Panel(popup.body, "Log", Theme::Track, 24).Fill(0, 900, 0, 0);
    menu.m_log = Label(log, "Text", "", Theme::SmallText).Fill(20).AlignLeft().AlignTop();
}

void BuildFrameRateOverlay(const GameSceneParts& parts) {
    const Widget label = Label(parts.overlay, "Fps", "", 28, Theme::White).Top(0, 34, 40).OneLine().Outline(4).Hidden();
    // The counter sits on the very label that it writes to, and the menu manager holds the same
    // one, so a single object is shown or hidden.
    label.Add<game::FPSHandler>().m_fps = label;
    parts.menus.m_fps = label;
}

}  // namespace

void BuildDebugScreens(const GameSceneParts& parts) {
    BuildCheatMenu(parts);
    BuildFrameRateOverlay(parts);
}

}  // namespace scenes
