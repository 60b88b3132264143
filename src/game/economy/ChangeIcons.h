#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace game {

class GroupEconomyOnScreenItem;
struct FocusingData;

// A tab's change icons: one floats over each decorated object and reopens its choice. Icons that the room's icon
// point gathers in a group hide behind one group icon, which opens a close view of them.
class ChangeIcons {
public:
    void Create(int key, const std::string& icon, const FocusingData& room, engine::Action click);  // once a task
    void Collapse();  // closes the groups and their views
    void Clear();
    bool IsGroupOpen() const;

    // Set in the scene.
    engine::Handle<engine::Object> m_iconOnscreenTemplate;
    engine::Handle<engine::Object> m_iconGroupOnscreenTemplate;
    engine::Handle<engine::Object> m_iconOnscreenContent;
    bool m_groupItemUnlock = false;

private:
    struct ItemIcon {
        int key = 0;
        engine::Handle<engine::Object> Item;
        engine::Handle<GroupEconomyOnScreenItem> Parent;
    };
    struct Placement {
        engine::Vec2 position{0};
        float rotation = 0;
        GroupEconomyOnScreenItem* group = nullptr;
    };

    Placement Place(const std::string& icon, const FocusingData& room);
    GroupEconomyOnScreenItem* GroupIcon(engine::Object& group, engine::Object& view, const FocusingData& room);
    void OpenGroup(const std::string& name);
    void CloseGroups();

    std::vector<ItemIcon> _itemIconCreated;
    std::vector<engine::Handle<engine::Object>> _groupViewTransform;
};

}  // namespace game
