#include "game/content/LiveDatabase.h"

#include "engine/base/Strings.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "game/content/ContentText.h"

namespace game::LiveDatabase {
namespace {

struct LiveTable {
    std::vector<LiveName> names;
    std::vector<LiveComment> comments;
};

LiveTable& Table() {
    return engine::RunState<LiveTable>();
}

bool IsFixedKey(std::string_view key) {
    return key == "ID" || key == "Comment" || key == "Milestone" || key == "Property";
}

LiveReaction ReadReaction(const std::string& icon, const std::string& range) {
    const auto [min, max] = RequireNameAndInt(range, "the reaction count");
    return {icon, RequireRange(RequireInt(min, "the reaction count"), 0, max, "the least reaction count"), max};
}

LiveComment ReadComment(const engine::Json& node) {
    LiveComment comment{
        node["ID"].Text(), node["Comment"].Text(), {}, node["Milestone"].Text(), node["Property"].Text()};
    const auto members = node.Members();
    if (members.empty() || !IsFixedKey(members.front().first))
        throw ContentError("a comment must begin with its ID, Comment, Milestone or Property");
    for (size_t position = 1; position < members.size(); ++position) {
        const auto& [key, value] = members[position];
        comment.Reactions.push_back(IsFixedKey(key) ? LiveReaction{} : ReadReaction(key, value.Text()));
    }
    return comment;
}

}  // namespace

void LoadDatabase() {
    LiveTable& table = Table() = {};
    ReadContentText("live.json", [&](const engine::Json& text) {
        for (const engine::Json& node : text["name"].Items())
            table.names.push_back({node["Name"].Text(), node["Sprite"].Text()});
        for (const engine::Json& node : text["comment"].Items()) table.comments.push_back(ReadComment(node));
    });
}

LiveName GetRandomName() {
    const std::vector<LiveName>& names = Table().names;
    return names.empty() ? LiveName{} : names[engine::MathUtils::RandomIndex(names.size())];
}

LiveComment GetRandomComment(std::string_view milestone, bool updateRandom) {
    LiveComment* comment = DrawRow(Table().comments, [&](const LiveComment& row) {
        return row.Milestone.empty() || engine::Contains(row.Milestone, milestone);
    });
    if (!comment) return {};
    if (updateRandom) {
        for (LiveReaction& reaction : comment->Reactions)
            reaction.Current = engine::TheDevice().random.Range(reaction.Min, reaction.Max);
    }
    return *comment;
}

LiveComment GetRandomCommentReply(std::string_view property) {
    const LiveComment* comment =
        DrawRow(Table().comments, [&](const LiveComment& row) { return row.Property == property; });
    return comment ? *comment : LiveComment{};
}

}  // namespace game::LiveDatabase
