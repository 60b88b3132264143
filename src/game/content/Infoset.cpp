/*
 * Builds a chapter's description from its JSON node and tallies the chapter's tasks by milestone,
 * one task for each CountTask call.
 */
#include "game/content/Infoset.h"

#include <algorithm>

namespace game {

Infoset::Infoset(std::string customer, const engine::Json& node)
    : _id(node["ID"].Int()), _customer(std::move(customer)), _name(node["Name"].Text()), _info(node["Info"].Text()) {}

void Infoset::CountTask(int milestone, const std::string& catalogue) {
    // Groups stay in order of first appearance: milestones 2, 1, 2 give (2, Number 2), then (1,
    // Number 1).
    const auto found = std::ranges::find(_groupInfo, milestone, &Groups::value_type::first);
    Group& group = found != _groupInfo.end() ? found->second : _groupInfo.emplace_back(milestone, Group{}).second;
    group.Milestone = catalogue;
    ++group.Number;
}

}  // namespace game
