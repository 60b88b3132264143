/*
 * Keeps the loaded chapters in one list and answers lookups by customer. Both loaders parse a text
 * completely before Replace swaps the chapter in, so a failed load leaves the old chapter in
 * place. Lookups for one customer go through ChapterOf and then filter that chapter's rows. The
 * rows are shared, and the photo-shoot sets among them carry a changeable Active flag, which is
 * what makes their draws run in rounds.
 */
#include "game/content/MainDatabase.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "engine/device/AssetFiles.h"
#include "engine/device/Storage.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/content/ContentText.h"

namespace game::MainDatabase {
namespace {

// In the order in which they were loaded.
std::vector<Chapter>& Chapters() {
    return engine::RunState<std::vector<Chapter>>();
}

const Chapter& ChapterOf(std::string_view customer) {
    // Stands in for a chapter that is not loaded: its info is null and its lists are empty, so
    // callers can read on without a check. Being static, it can be returned by reference.
    static const Chapter absent;
    for (const Chapter& chapter : Chapters())
        if (chapter.info->Customer() == customer) return chapter;
    return absent;
}

// Removing the old chapter first keeps at most one for each customer. The new one goes to the end,
// so a reload changes the order of the list.
void Replace(Chapter chapter) {
    Cleanup(chapter.info->Customer());
    Chapters().push_back(std::move(chapter));
}

template <class Row, class Test>
std::shared_ptr<Row> First(const std::vector<std::shared_ptr<Row>>& rows, Test fits) {
    // When several rows fit, the earliest in the chapter wins; null means that none does.
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return fits(*row); });
    return found != rows.end() ? *found : nullptr;
}

template <class Test>
std::shared_ptr<InfoDatabase> FirstTask(std::string_view customer, Test fits) {
    const DatasetRef task = First(Get(customer), [&](const Dataset& row) { return fits(row.GetInfoDatabase()); });
    // The pointer aims at the info inside the task but shares ownership of the whole task, so the
    // info stays valid even after the chapter is replaced.
    return task ? std::shared_ptr<InfoDatabase>(task, &task->GetInfoDatabase()) : nullptr;
}

// Gives the matching tasks in the chapter's own order, as a new list that shares the rows.
template <class Test>
std::vector<DatasetRef> AllTasks(std::string_view customer, Test fits) {
    std::vector<DatasetRef> tasks;
    std::ranges::copy_if(Get(customer), std::back_inserter(tasks),
                         [&](const DatasetRef& row) { return fits(row->GetInfoDatabase()); });
    return tasks;
}

std::shared_ptr<InfoDatabase> TaskByMap(std::string_view customer, std::string_view map) {
    return FirstTask(customer, [&](const InfoDatabase& info) { return info.Map() == map; });
}

bool IsReached(const Minigameset& set, int milestoneID, bool force) {
    // A set stays reached once its milestone has come: one of milestone 3 fits at 3, 4 and later,
    // but not at 2.
    return force || set.Milestone() <= milestoneID;
}

}  // namespace

bool LoadDatabase(const std::string& customer, std::string_view data) {
    auto chapter = ParseChapter(customer, data);
    if (chapter) Replace(std::move(*chapter));
    return chapter.has_value();
}

bool LoadVariantDatabase(const std::string& customer, std::string_view variant) {
    const std::string name = VariantFileName(customer, variant);
    // The stored copy wins if it exists and parses. If it is missing or cannot be played, the
    // app's own file is tried next.
    if (const auto file = engine::TheDevice().storage.Read(name); file && LoadDatabase(customer, *file)) return true;

    const auto own = engine::TheDevice().assets.Read(ContentPath(name));
    // A variant that the app does not have is an ordinary false, whereas an app file that cannot
    // be parsed throws. In both cases the loaded chapter has not been touched yet.
    if (!own) return false;
    std::string problem;
    auto chapter = ParseChapter(customer, *own, &problem);
    if (!chapter) throw engine::AssetError(ContentPath(name), problem);
    Replace(std::move(*chapter));
    return true;
}

std::string VariantFileName(std::string_view customer, std::string_view variant) {
    return fmt::format("{}_{}.json", customer, variant);
}

void Cleanup(std::string_view customer) {
    // The id is copied because the caller's view may point into the very chapter being erased, as
    // it would with GetInfo(customer)->Customer().
    std::erase_if(Chapters(), [id = std::string(customer)](const Chapter& one) { return one.info->Customer() == id; });
}

bool ExistCustomer(std::string_view customer) {
    return ChapterOf(customer).info != nullptr;
}

InfosetRef GetInfo(std::string_view customer) {
    return ChapterOf(customer).info;
}

InfosetRef GetFirstCustomerInfo() {
    // The lowest ID decides, not the load order; among equal IDs the chapter loaded earlier wins.
    // With nothing loaded the result is null.
    const auto first = std::ranges::min_element(Chapters(), {}, [](const Chapter& one) { return one.info->ID(); });
    return first != Chapters().end() ? first->info : nullptr;
}

int NumberTask(std::string_view customer) {
    return static_cast<int>(Get(customer).size());
}

const std::vector<DatasetRef>& Get(std::string_view customer) {
    return ChapterOf(customer).tasks;
}

DatasetRef Get(std::string_view customer, int id) {
    return First(Get(customer), [id](const Dataset& row) { return row.GetInfoDatabase().ID() == id; });
}

std::vector<DatasetRef> Get(std::string_view customer, std::string_view catalogue) {
    return AllTasks(customer, [&](const InfoDatabase& info) { return info.Catalogue() == catalogue; });
}

std::shared_ptr<InfoDatabase> GetIDByCollect(std::string_view customer, std::string_view collect) {
    return FirstTask(customer, [&](const InfoDatabase& info) { return info.Collect() == collect; });
}

std::string GetNameByCollect(std::string_view customer, std::string_view collect) {
    const auto info = GetIDByCollect(customer, collect);
    return info ? info->Name() : std::string();
}

std::string GetNameByMap(std::string_view customer, std::string_view map) {
    const auto info = TaskByMap(customer, map);
    return info ? info->Name() : std::string();
}

int GetIDByMap(std::string_view customer, std::string_view map) {
    const auto info = TaskByMap(customer, map);
    return info ? info->ID() : -1;
}

std::shared_ptr<const DataDependency> GetDependencyByCollect(std::string_view customer, int id) {
    // The search goes by the task's ID, and the result keeps the whole task alive, as in
    // FirstTask.
    const DatasetRef task = Get(customer, id);
    return task ? std::shared_ptr<const DataDependency>(task, &task->GetDependency()) : nullptr;
}

std::vector<DatasetRef> GetDataByMilestone(std::string_view customer, int milestoneID) {
    return AllTasks(customer, [&](const InfoDatabase& info) { return info.Milestone() == milestoneID; });
}

std::vector<DatasetRef> GetDataUnlockedByMilestone(std::string_view customer, int milestoneID,
                                                   std::string_view catalogue) {
    return AllTasks(customer, [&](const InfoDatabase& info) {
        // Takes in earlier milestones as well: at 3, the tasks of 1, 2 and 3. GetDataByMilestone
        // wants an exact match.
        return info.Milestone() <= milestoneID && info.Catalogue() == catalogue;
    });
}

const std::vector<StoryRef>& GetStories(std::string_view customer) {
    return ChapterOf(customer).stories;
}

StoryRef GetStory(std::string_view customer, std::string_view id) {
    return First(GetStories(customer), [&](const StoryDatabase& row) { return row.ID() == id; });
}

MilestonesetRef GetMilestoneInfo(std::string_view customer, int milestoneID) {
    const auto& rows = ChapterOf(customer).milestones;
    MilestonesetRef own = First(rows, [&](const Milestoneset& row) { return row.ID() == milestoneID; });
    // Milestones beyond the table thus go on with its last row. Null comes back only if the
    // chapter has no rows or is absent.
    return own || rows.empty() ? own : rows.back();
}

MinigamesetRef GetMinigameByMilestone(std::string_view customer, int milestoneID, bool active, bool force) {
    const auto& list = ChapterOf(customer).minigames;
    MinigamesetRef next = GetMinigameByMilestone(list, milestoneID, active, force);
    // Nothing is reset while no set is reached, so the answer is then null. If sets are reached
    // but all of them are taken, the round is over.
    if (next || !MinigameAvailable(list, milestoneID, force)) return next;
    // Starts a new round. With two reached sets and `active` true, the calls give the first, the
    // second, then the first again. This also happens when `active` is false, so merely asking can
    // start the round.
    ResetMinigameStatus(list);
    return GetMinigameByMilestone(list, milestoneID, active, force);
}

MinigamesetRef GetMinigameByMilestone(const std::vector<MinigamesetRef>& list, int milestoneID, bool active,
                                      bool force) {
    MinigamesetRef next =
        First(list, [&](const Minigameset& set) { return set.Active() && IsReached(set, milestoneID, force); });
    // Without `active` the set stays free, and the next call gives the same one. The flag sits in
    // the shared set, so other holders see it change.
    if (next && active) next->SetActive(false);
    return next;
}

bool MinigameAvailable(const std::vector<MinigamesetRef>& list, int milestoneID, bool force) {
    return std::ranges::any_of(list, [&](const MinigamesetRef& set) { return IsReached(*set, milestoneID, force); });
}

void ResetMinigameStatus(const std::vector<MinigamesetRef>& list) {
    // Frees the whole list, not just the sets that the milestone has reached.
    for (const MinigamesetRef& set : list) set->SetActive(true);
}

}  // namespace game::MainDatabase
