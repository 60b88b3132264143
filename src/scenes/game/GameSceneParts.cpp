/*
 * Enters objects in the MenuManager's display groups. One object may belong to several groups, an
 * empty list of types enters it in none, and adding it to a group twice lists it twice.
 */
#include "scenes/game/GameSceneParts.h"

#include "game/ui/MenuManager.h"
#include "scenes/kit/Kit.h"

namespace scenes {

void GameSceneParts::AddToGroup(game::VISIBLE_GROUP_TYPE type, engine::Object& member) const {
    menus.m_displayGroup[type].emplace_back(member);
}

engine::Object& GameSceneParts::AddGroupMember(engine::Object& parent, std::string name,
                                               std::initializer_list<game::VISIBLE_GROUP_TYPE> types) const {
    engine::Object& member = Group(parent, std::move(name));
    for (const auto type : types) AddToGroup(type, member);
    return member;
}

}  // namespace scenes
