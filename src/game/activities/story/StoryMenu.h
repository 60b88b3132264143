#pragma once

#include <map>
#include <string>

#include "game/ui/Menu.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct StoryItem {
    engine::Handle<engine::Object> itemLock;
    std::string customerDepend;  // whose final reveal unlocks this customer; empty for none
    bool isLocked = false;
};

// The chooser of customers: shows whether a story is locked, in progress or complete, and switches to it.
class StoryMenu : public Menu {
public:
    void StoryItemClicked(const std::string& name);
    void StoryItemConfirm();  // refuses a locked customer
    void OnBack() override;
    const std::string& ChosenCustomer() const { return _characterName; }

    // Set in the scene
    engine::Handle<engine::Text> m_StoryName;
    engine::Handle<engine::Text> m_StoryDetail;
    engine::Handle<engine::Image> m_StoryAvatar;
    engine::Handle<engine::Object> m_StoryLocked;
    engine::Handle<engine::Object> m_StoryComplete;
    engine::Handle<engine::Object> m_StoryInprogress;
    std::map<std::string, StoryItem> storyItemsLock;  // by customer id

private:
    void Activated() override;
    void FirstFrame() override { UpdateLocks(); }

    void UpdateLocks();
    bool IsLocked(const std::string& customer) const;
    void ShowMark(const engine::Object* mark);
    void ShowDetail(const std::string& title, const std::string& detail, const std::string& avatar);

    std::string _characterName;
};

}  // namespace game
