/*
 * Lets the player look through the customers and switch to another one's story. Opening the menu
 * recomputes the locks and selects the room manager's current customer. A click fills the detail
 * panel and remembers the name, and confirming passes that name to RoomManager. The locks are kept
 * in storyItemsLock, so they are as fresh as the last UpdateLocks.
 */
#include "game/activities/story/StoryMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/ResourceManager.h"
#include "engine/ui/Text.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

void ShowInterface() {
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, true);
}

}  // namespace

void StoryMenu::Activated() {
    UpdateLocks();
    StoryItemClicked(Hub().RoomManager().Customer());
}

void StoryMenu::UpdateLocks() {
    for (auto& [customer, item] : storyItemsLock) {
        item.isLocked = !item.customerDepend.empty() && !Hub().GameState().RevealViewed(item.customerDepend);
        engine::SetActive(item.itemLock, item.isLocked);
    }
}

bool StoryMenu::IsLocked(const std::string& customer) const {
    const auto item = storyItemsLock.find(customer);
    // A customer missing from the map counts as open, and a stored lock binds only while
    // StoryDependency is on.
    return item != storyItemsLock.end() && item->second.isLocked && Hub().GameState().StoryDependency;
}

void StoryMenu::ShowMark(const engine::Object* mark) {
    for (engine::Object* one : {m_StoryLocked.Get(), m_StoryComplete.Get(), m_StoryInprogress.Get()})
        engine::SetActive(one, one == mark);
}

void StoryMenu::ShowDetail(const std::string& title, const std::string& detail, const std::string& avatar) {
    m_StoryName->SetText(title);
    m_StoryDetail->SetText(detail);
    if (m_StoryAvatar->Owner().ActiveSelf())
        m_StoryAvatar->SetSprite(Hub().ResourceManager().LoadSprite("Sprites/Avatars/" + avatar));
}

void StoryMenu::StoryItemClicked(const std::string& name) {
    Hub().GameAnalyticsManager().UIStoryClick(name);
    // An unknown customer leaves _characterName as it was, so a confirm still means the last known
    // choice.
    if (!MainDatabase::ExistCustomer(name)) {
        ShowMark(m_StoryLocked);
        ShowDetail("Coming soon", "", name);
        return;
    }
    _characterName = name;
    const auto info = MainDatabase::GetInfo(name);
    // The avatar follows the info's name, not the id: the name Bella loads
    // "Sprites/Avatars/Bella_room".
    ShowDetail(info->Name(), info->Info(), info->Name() + "_room");
    if (!storyItemsLock.contains(name)) return;

    const RoomManager& rooms = Hub().RoomManager();
    // The lock is tested first, so it wins over the task counts. After that, 5 of 5 tasks is
    // complete and 4 of 5 in progress.
    if (IsLocked(name))
        ShowMark(m_StoryLocked);
    else
        ShowMark(rooms.NumberTaskFinished(name) == rooms.NumberTask(name) ? m_StoryComplete : m_StoryInprogress);
}

void StoryMenu::StoryItemConfirm() {
    // A second press while the menu is leaving would otherwise switch the story again.
    if (IsMovingOff() || IsLocked(_characterName)) return;
    ShowInterface();
    Hub().MenuManager().DisplayStoryMenu(false);
    Hub().RoomManager().StoryChanged(_characterName);
}

void StoryMenu::OnBack() {
    if (IsMovingOff()) return;
    ShowInterface();
    Hub().MenuManager().DisplayMakeoverMenu();
}

}  // namespace game
