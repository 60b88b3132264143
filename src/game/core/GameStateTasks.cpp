/*
 * Keeps tasks and epics in flat lists that are searched from the front. Readers use FindTask and
 * answer a fallback when there is no record. Writers go through EditTask, which raises the
 * revision, or through EnsureTask where a missing record should be created.
 */
#include <algorithm>
#include <cmath>

#include "game/core/GameState.h"

namespace game {

const TaskProperty* GameState::FindTask(std::string_view customer, int id) const {
    for (const TaskProperty& task : Tasks)
        if (task.ID == id && task.Customer == customer) return &task;
    return nullptr;
}

TaskProperty* GameState::EditTask(std::string_view customer, int id) {
    // Raised before the search, so an edit that finds no record also makes cached sums be worked
    // out again.
    ++_revision;
    return const_cast<TaskProperty*>(FindTask(customer, id));
}

TaskProperty& GameState::EnsureTask(std::string_view customer, int id) {
    TaskProperty* task = EditTask(customer, id);
    // A new record may move the list, so use the reference at once and do not keep it.
    return task ? *task : Tasks.emplace_back(TaskProperty{.ID = id, .Customer = std::string(customer)});
}

void GameState::UpdateTask(std::string_view customer, int id, int level) {
    EnsureTask(customer, id).Level = level;
}

void GameState::UpdateDeco(std::string_view customer, int id, int deco) {
    EnsureTask(customer, id).Deco = deco;
}

void GameState::UpdateTaskComplete(std::string_view customer, int id, bool complete) {
    if (TaskProperty* task = EditTask(customer, id)) task->Complete = complete;
}

void GameState::UpdateAdsPopup(std::string_view customer, int id, bool value) {
    if (TaskProperty* task = EditTask(customer, id)) task->AdsPopup = value;
}

void GameState::UpdateTaskCost(std::string_view customer, int id, float value) {
    // JSON cannot write infinity or NaN, so such a cost is stored as 0.
    if (TaskProperty* task = EditTask(customer, id)) task->Cost = std::isfinite(value) ? value : 0;
}

void GameState::IncreaseTaskLevel(std::string_view customer, int id) {
    // A missing record counts as level 1, so the first increase creates it at level 2; level 4
    // becomes 5.
    UpdateTask(customer, id, GetTaskNextLevel(customer, id));
}

int GameState::GetTaskLevel(std::string_view customer, int id) const {
    const TaskProperty* task = FindTask(customer, id);
    return task ? task->Level : 1;
}

int GameState::GetTaskLevelReal(std::string_view customer, int id) const {
    const TaskProperty* task = FindTask(customer, id);
    // Unlike GetTaskLevel, 0 here lets the caller tell a missing record from one at level 1.
    return task ? task->Level : 0;
}

int GameState::GetDeco(std::string_view customer, int id) const {
    const TaskProperty* task = FindTask(customer, id);
    return task ? task->Deco : TaskProperty::NoOption;
}

bool GameState::GetTaskComplete(std::string_view customer, int id) const {
    const TaskProperty* task = FindTask(customer, id);
    return task && task->Complete;
}

bool GameState::GetTaskAdsPopup(std::string_view customer, int id) const {
    const TaskProperty* task = FindTask(customer, id);
    return task && task->AdsPopup;
}

float GameState::GetTaskCost(std::string_view customer, int id) const {
    const TaskProperty* task = FindTask(customer, id);
    return task ? task->Cost : 0;
}

bool GameState::HasTaskFinished() const {
    // Looks at the tasks of all customers, not just the current one.
    return std::ranges::any_of(Tasks, &TaskProperty::Complete);
}

int GameState::GetUpgradeSpeed() const {
    return UpgradeSpeed == static_cast<int>(UpgradeSpeedType::x10) ? 10 : 1;
}

EpicProperty& GameState::Epic(std::string_view id) {
    const auto found = std::ranges::find(Epics, id, &EpicProperty::ID);
    // Even a read of the level adds a record for an unknown epic, which is why GetEpicLevel is not
    // const.
    return found != Epics.end() ? *found : Epics.emplace_back(EpicProperty{std::string(id)});
}

int GameState::IncreaseEpicLevel(std::string_view id) {
    ++_revision;
    return ++Epic(id).Level;
}

}  // namespace game
