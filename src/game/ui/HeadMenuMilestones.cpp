/*
 * Draws the chapter's progress and the milestone segments along it. UpdateMilestoneGroup rebuilds
 * the segments from the current customer's groups and then has UpdateMilestoneGroupStatus mark the
 * finished ones. The two share _milestones, which finds a segment by its milestone number.
 */
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/ui/HeadMenu.h"

namespace game {

namespace {

// Returns a sorted copy, so the segments are made in ascending order of milestone. A customer
// without info gives an empty list.
Infoset::Groups CurrentGroups() {
    const InfosetRef info = MainDatabase::GetInfo(Hub().GameState().Customer);
    Infoset::Groups groups = info ? info->GroupInfo() : Infoset::Groups{};
    std::ranges::sort(groups, {}, &Infoset::Groups::value_type::first);
    return groups;
}

engine::Object* CatalogueIcon(const engine::Object& segment, const Infoset::Group& group) {
    return group.Milestone.empty() ? nullptr : segment.Child(group.Milestone);
}

}  // namespace

void HeadMenu::UpdateProgress() {
    const int tasks = Hub().RoomManager().NumberTask();
    // Without tasks there is no share to show, and the division below would be by zero.
    if (!_userProgress || tasks <= 0) return;
    const float progress = static_cast<float>(Hub().RoomManager().NumberTaskFinished()) / static_cast<float>(tasks);
    // The exchange stores the new share and yields the old one. Before the first call the old one
    // is empty and equals no number, so the first share is always written.
    if (std::exchange(_shownProgress, progress) == progress) return;
    if (auto* slider = _userProgress->Get<engine::Slider>())
        slider->SetValue(progress);
    else if (auto* image = _userProgress->Get<engine::Image>())
        image->SetFillAmount(progress);
}

void HeadMenu::ClearMilestoneGroup() {
    for (const auto& [milestone, segment] : _milestones)
        if (segment) segment->Destroy();
    _milestones.clear();
}

// The old segments go before the checks, so a chapter without tasks ends up with none.
void HeadMenu::UpdateMilestoneGroup() {
    ClearMilestoneGroup();
    const int tasks = Hub().RoomManager().NumberTask();
    if (!_milestonePrefab || !_milestoneContent || tasks <= 0) return;

    // A segment is as wide as its share of the tasks: with a content 600 wide and 12 tasks, one
    // task takes 50 and a group of 3 takes 150.
    const float widthPerTask = _milestoneContent->Size().x / static_cast<float>(tasks);
    for (const auto& [milestone, group] : CurrentGroups()) {
        engine::Object& segment = _milestonePrefab->Copy(_milestoneContent->Owner());
        segment.SetName(std::to_string(milestone));
        if (milestone == 0) engine::SetActive(segment.Child("Split"), false);
        engine::SetActive(CatalogueIcon(segment, group), true);
        engine::Rect& rect = engine::RectOf(segment);
        rect.SetSize({widthPerTask * static_cast<float>(group.Number), rect.Size().y});
        _milestones[milestone] = segment;
    }
    UpdateMilestoneGroupStatus(Hub().GameState().GetMilestone());
}

void HeadMenu::UpdateMilestoneGroupStatus(int milestone) {
    for (const auto& [number, group] : CurrentGroups()) {
        const engine::Rect* segment = MilestoneRect(number);
        if (!segment) continue;
        // Numbers below the milestone count as finished without asking. At milestone 2, segments 0
        // and 1 are marked at once, and from 2 on RoomManager decides.
        if (number >= milestone && !Hub().RoomManager().MilestoneFinished(Hub().GameState().Customer, number)) continue;
        engine::SetActive(segment->Owner().Child("Done"), true);
        engine::SetActive(CatalogueIcon(segment->Owner(), group), false);
    }
}

engine::Rect* HeadMenu::MilestoneRect(int id) const {
    const auto found = _milestones.find(id);
    return found != _milestones.end() && found->second ? found->second->Get<engine::Rect>() : nullptr;
}

// A bar from x 100 to 500 filled to 0.25 ends at x 200. A hidden bar, or one without a fill image,
// gives the zero point.
engine::Vec2 HeadMenu::MilestoneRect() const {
    if (!engine::IsActive(_userProgress)) return {0, 0};
    const auto* rect = _userProgress->Get<engine::Rect>();
    const auto* image = _userProgress->Get<engine::Image>();
    if (!rect || !image) return {0, 0};
    const engine::Box bar = rect->WorldBox();
    return {bar.min.x + bar.Size().x * image->FillAmount(), bar.Centre().y};
}

}  // namespace game
