// Dressing the copy, one task after another.
#include <algorithm>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "game/activities/minigames/Photoshoot.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"

namespace game {
namespace {

// Covers the children Model_00 to Model_04. An answer above 4 matches none of them, so an item
// with models would then show nothing.
constexpr int ModelCount = 5;

// Answers whether the item has models at all.
bool ShowModel(const engine::Object& item, int answer) {
    // SetActive runs on each number, not just the chosen one, because the model picked before has
    // to be switched off too. Numbers without a child don't count, so the result stays false only
    // if no model was found.
    bool hasModels = false;
    for (int number = 0; number < ModelCount; ++number) {
        engine::Object* model = item.Child("Model_0" + std::to_string(number));
        engine::SetActive(model, number == answer);
        hasModels |= model != nullptr;
    }
    return hasModels;
}

}  // namespace

void Photoshoot::TaskSet::SetActive(bool active) {
    Active = active;
    engine::SetActive(Dot->Child("Active"), active);
}

void Photoshoot::AddTask(const Optionset& task, bool isMakeup) {
    engine::Object& dot = m_dot->Copy(*dotParent);
    // This runs before the push below, so OptionsNumber() is still the index that the new entry
    // will get: the first dot is named "Dot1" and its click opens index 0.
    dot.SetName("Dot" + std::to_string(OptionsNumber() + 1));
    dot.Get<engine::Button>()->onClick.Add(*this, [this, index = OptionsNumber()] { MoveTo(index); });
    const GameState& state = Hub().GameState();
    // The option already held for this customer becomes the starting choice. The task still begins
    // as not shown, so NextOption presents it even if that option is 1 or more.
    const int option = state.GetDeco(state.Customer, MainDatabase::GetIDByMap(state.Customer, task.Name()));
    _taskset.push_back({task, isMakeup, dot, option});
    _taskset.back().SetActive(false);
}

void Photoshoot::NextOption() {
    // A task is settled once it has been shown and also has an option of 1 or more. The search
    // restarts at the front each time: with (shown, 2), (shown, 0), (not shown, 3) it stops at
    // index 1, so a task left without a choice comes before later ones.
    const auto next = std::ranges::find_if(_taskset, [](const TaskSet& set) { return !set.Active || set.Option < 1; });
    if (next != _taskset.end()) {
        _currentOptions = static_cast<size_t>(next - _taskset.begin());
        return ShowOptionsPopup();
    }
    dotParent->SetActive(false);
    m_camMakeup->SetActive(false);  // the whole outfit is up for approval
    m_camCloth->SetActive(true);
    m_confirmPopup->Get<ConfirmPopupMenu>()->MoveOnscreen();
}

void Photoshoot::ShowOptionsPopup() {
    // Counts openings so that the delayed step in OptionYes can tell whether the chooser it was
    // confirmed in is still the latest.
    ++_choosersShown;
    TaskSet& current = _taskset[_currentOptions];
    current.SetActive(true);
    for (const TaskSet& set : _taskset) engine::SetActive(set.Dot->Child("Selected"), &set == &current);

    const std::string name = MainDatabase::GetNameByMap(Hub().GameState().Customer, current.Task.Name());
    m_optionalPopup->Set(name, current.Option, false);
    m_optionalPopup->SetText(name, {});
    m_optionalPopup->MoveOnscreen();
    m_camMakeup->SetActive(current.IsMakeup);
    m_camCloth->SetActive(!current.IsMakeup);
}

void Photoshoot::MoveTo(int index) {
    // A dot works only for a task that has been shown, so the player can go back but not skip
    // ahead. at() throws for an index outside the list.
    if (!_taskset.at(static_cast<size_t>(index)).Active) return;
    _currentOptions = static_cast<size_t>(index);
    ShowOptionsPopup();
}

void Photoshoot::OptionSelected(int answer) {
    TaskSet& current = _taskset[_currentOptions];
    // The choice is stored and shown on the copy as soon as it is picked, before any confirmation.
    // OptionYes only reports it and moves on.
    current.Option = answer;
    current.SetActive(true);
    _currentOption = answer;
    ShowOption(current.Task.Name(), answer);
}

void Photoshoot::ShowOption(const std::string& map, int answer) {
    // Only the part before the first dot names the object: "A.B" looks for "A". Without a dot,
    // find() returns npos and substr keeps the whole name.
    const engine::Object* item = _characterClone ? _characterClone->FindBelow(map.substr(0, map.find('.'))) : nullptr;
    if (!item) return;
    // Swapping models takes precedence. Only an item with no numbered models has its texture
    // changed instead.
    if (!ShowModel(*item, answer))
        if (auto* renderer = item->GetBelow<engine::MeshRenderer>())
            Hub().RoomManager().UpdateTextureItemChange(renderer, map, answer);
    if (const EconomyCustomAction* hook = EconomyCustomDatabase::Find(Hub().GameState().Customer, map))
        hook->SelectedEvent(answer);
}

void Photoshoot::OptionYes() {
    Hub().GameAnalyticsManager().PhotoshootOptionCheck(static_cast<int>(_currentOptions), _currentOption, Theme());
    // The counter is copied at the moment of confirming. If it was 3 and a dot is clicked during
    // the delay, the member reads 4 and this call leaves the newly opened chooser alone.
    const auto next = [this, shown = _choosersShown] {
        if (shown == _choosersShown) NextOption();  // else a dot has opened a chooser meanwhile
    };
    engine::Timer::DelayedCall(m_nextOptionDelayTime, next, this);
}

void Photoshoot::Remakeover() {
    Hub().GameAnalyticsManager().PhotoshootRemakeover(_totalReward, Theme());
    // Only the shown marks are cleared. The options stay, so each task comes up again with its
    // last choice already set, and approval returns once all have been passed.
    for (TaskSet& set : _taskset) set.SetActive(false);
    dotParent->SetActive(true);
    NextOption();
}

}  // namespace game
