/*
 * Places on-screen icons for the items of a room, and gathers items of one group behind a group
 * icon. Create asks Place for the position, and Place has GroupIcon find or make the group's icon.
 * _itemIconCreated is what the rest works on: OpenGroup shows the icons of one group and hides the
 * others, Collapse reverses that, and Clear collapses before it destroys the icons. Whether a
 * group is open is not stored but read from which icons are active.
 */
#include "game/economy/ChangeIcons.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasExtensions.h"
#include "engine/ui/Rect.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyOnScreenItem.h"
#include "game/economy/GroupEconomyOnScreenItem.h"
#include "game/room/FocusingData.h"
#include "game/ui/MenuManager.h"

namespace game {

using engine::Object;

namespace {

engine::Vec2 SeenThrough(const Object* rig, const Object& point) {
    return engine::CanvasExtensions::WorldToCanvasPosition(*Hub().MenuManager().GetMainCanvas(), point.WorldPosition(),
                                                           rig ? rig->GetBelow<engine::Camera>() : nullptr);
}

float RollOf(const Object& point) {
    return glm::degrees(glm::roll(point.rotation));
}

void Put(Object& icon, engine::Vec2 position, float rotation) {
    RectOf(icon).anchoredPosition = position;
    RectOf(icon).rotation = rotation;
}

}  // namespace

void ChangeIcons::Create(int key, const std::string& icon, const FocusingData& room, engine::Action click) {
    // A room without an icon point gets no icons, and a key seen before keeps its first icon and
    // click until Clear.
    if (!room.iconPoint || std::ranges::find(_itemIconCreated, key, &ItemIcon::key) != _itemIconCreated.end()) return;
    const Placement placement = Place(icon, room);
    Object& object = m_iconOnscreenTemplate->Copy(*m_iconOnscreenContent);
    object.SetName(icon);
    Put(object, placement.position, placement.rotation);
    object.Get<EconomyOnScreenItem>()->Set(icon, std::move(click));
    object.SetActive(!placement.group);
    _itemIconCreated.push_back({key, object, placement.group});
}

ChangeIcons::Placement ChangeIcons::Place(const std::string& icon, const FocusingData& room) {
    // A point directly under the icon point wins over one of the same name in a group.
    if (const Object* point = room.iconPoint->Child(icon)) return {SeenThrough(room.cameraUI, *point), RollOf(*point)};
    Placement placement;
    for (Object* group : room.iconPoint->Children()) {
        const Object* point = group->Child(icon);
        if (!point) continue;
        // Without m_groupItemUnlock the icon is placed on its own, in the room's view, with the
        // rotation of a default Placement.
        if (!m_groupItemUnlock)
            placement.position = SeenThrough(room.cameraUI, *point);
        else if (Object* view = group->Child("GroupView"))
            return {SeenThrough(view, *point), RollOf(*point), GroupIcon(*group, *view, room)};
    }
    return placement;
}

GroupEconomyOnScreenItem* ChangeIcons::GroupIcon(Object& group, Object& view, const FocusingData& room) {
    // The group's icon is found through an item already placed in it, so a group of three items
    // gets one icon.
    for (const ItemIcon& icon : _itemIconCreated)
        if (icon.Parent && icon.Parent->Owner().Name() == group.Name()) return icon.Parent;
    Object& object = m_iconGroupOnscreenTemplate->Copy(*m_iconOnscreenContent);
    object.SetName(group.Name());
    object.MoveToFirst();
    auto* icon = object.Get<GroupEconomyOnScreenItem>();
    if (const Object* point = group.Child("GroupIcon"))
        Put(*icon->GetIconObject(), SeenThrough(room.cameraUI, *point), RollOf(group));
    icon->Set(
        group.Name(), [this, name = group.Name()] { OpenGroup(name); }, [this] { CloseGroups(); }, &view);
    _groupViewTransform.emplace_back(view);
    return icon;
}

// The icons of no group were placed for the room's view, so they wait until it is back.
void ChangeIcons::OpenGroup(const std::string& name) {
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::group_item, true, true, true);
    for (const ItemIcon& icon : _itemIconCreated) {
        // With A and B in no group and C in group G, opening G leaves only C visible; Collapse
        // shows A and B again and hides C.
        icon.Item->SetActive(icon.Parent && icon.Parent->Owner().Name() == name);
        if (icon.Parent) icon.Parent->Selected(true);
    }
}

void ChangeIcons::CloseGroups() {
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::group_item, false, true, true);
    Collapse();
}

// An open group covers the interface, which must come back however the group closes: also when the room changes
// in the frame in which it opened.
void ChangeIcons::Collapse() {
    // Asked before the loop below, which hides the very icons that IsGroupOpen looks for.
    if (IsGroupOpen()) Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::group_item, false, true, true);
    for (const ItemIcon& icon : _itemIconCreated) {
        icon.Item->SetActive(!icon.Parent);
        if (icon.Parent) icon.Parent->Selected(false);
    }
    for (const auto& view : _groupViewTransform) engine::SetActive(view, false);
}

bool ChangeIcons::IsGroupOpen() const {
    return std::ranges::any_of(_itemIconCreated,
                               [](const ItemIcon& icon) { return icon.Parent && icon.Item->ActiveSelf(); });
}

void ChangeIcons::Clear() {
    Collapse();
    // The list is empty before the first Destroy, so nothing that runs meanwhile can reach a dying
    // icon through it.
    for (const ItemIcon& icon : std::exchange(_itemIconCreated, {})) {
        icon.Item->Destroy();
        if (icon.Parent) icon.Parent->Owner().Destroy();
    }
    _groupViewTransform.clear();
}

}  // namespace game
