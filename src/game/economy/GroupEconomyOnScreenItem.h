#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace game {

// The icon that stands for a group of change icons, and the way back from the group's close view.
class GroupEconomyOnScreenItem : public engine::Component {
public:
    void Set(const std::string& taskName, engine::Action call, engine::Action back, engine::Object* groupFocus);
    void Selected(bool on);
    void Clicked();
    void Back();
    engine::Object* GetIconObject() const { return m_Deselected; }

    engine::Handle<engine::Image> m_Icon;
    engine::Handle<engine::Object> m_Selected;    // shown while a group is open
    engine::Handle<engine::Object> m_Deselected;  // shown otherwise, over the group's objects

private:
    engine::Handle<engine::Object> _groupFocus;
    engine::Action _confirmAction;
    engine::Action _backAction;
};

}  // namespace game
