/*
 * Loads the live stream's viewers and comments and draws from them. GetRandomComment and
 * GetOpeningComment both end in Show, which stamps the comment with a new draw number;
 * GetRandomComment uses those stamps to prefer comments that have rested longest. Replies are
 * drawn without a stamp. Comments are handed out as copies, while the stamps and the reaction
 * counts live on in the table.
 */
#include "game/content/LiveDatabase.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "game/content/ContentText.h"

namespace game::LiveDatabase {
namespace {

constexpr std::string_view Opening = "start";

struct LiveTable {
    std::vector<LiveName> names;
    std::vector<LiveComment> comments;
    std::vector<long long> shownAt;  // by comment: the draw that last showed it, 0 for none
    long long draws = 0;
};

LiveTable& Table() {
    return engine::RunState<LiveTable>();
}

bool IsFixedKey(std::string_view key) {
    return key == "ID" || key == "Comment" || key == "Milestone" || key == "Property" || key == "Fan" || key == "About";
}

// The range text holds the least count and then the greatest. The least must lie between 0 and the
// greatest, so that Range later gets its bounds in order.
LiveReaction ReadReaction(const std::string& icon, const std::string& range) {
    const auto [min, max] = RequireNameAndInt(range, "the reaction count");
    return {icon, RequireRange(RequireInt(min, "the reaction count"), 0, max, "the least reaction count"), max};
}

LiveComment ReadComment(const engine::Json& node) {
    LiveComment comment{node["ID"].Text(),        node["Comment"].Text(),  {},
                        node["Milestone"].Text(), node["Property"].Text(), node["Fan"].Text(),
                        node["About"].Text()};
    const auto members = node.Members();
    // The first key gets no slot in the loop below, so a reaction written there would be lost; it
    // is refused instead.
    if (members.empty() || !IsFixedKey(members.front().first))
        throw ContentError("a comment must begin with its ID, Comment, Milestone, Property, Fan or About");
    for (size_t position = 1; position < members.size(); ++position) {
        const auto& [key, value] = members[position];
        // A fixed key still takes an empty slot, which ties a reaction's index to its place in the
        // text. The keys ID, Comment, Heart give slot 0 empty and slot 1 for Heart.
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
    // Runs after the comments are read, because shownAt is indexed in parallel with them. Zeros
    // make every comment count as not yet shown.
    table.shownAt.assign(table.comments.size(), 0);
}

LiveName GetRandomName() {
    const std::vector<LiveName>& names = Table().names;
    return names.empty() ? LiveName{} : names[engine::MathUtils::RandomIndex(names.size())];
}

namespace {

LiveComment Show(size_t index, bool updateRandom) {
    LiveTable& table = Table();
    LiveComment& comment = table.comments[index];
    // The counter is raised before it is stored, so the first stamp is 1 and 0 keeps meaning
    // "never shown".
    table.shownAt[index] = ++table.draws;
    if (updateRandom) {
        // The new counts are written into the table's row, so a later draw without updateRandom
        // repeats them.
        for (LiveReaction& reaction : comment.Reactions)
            reaction.Current = engine::TheDevice().random.Range(reaction.Min, reaction.Max);
    }
    return comment;
}

}  // namespace

LiveComment GetRandomComment(std::string_view milestone, bool updateRandom) {
    const LiveTable& table = Table();
    std::vector<size_t> candidates;
    for (size_t i = 0; i < table.comments.size(); ++i) {
        const LiveComment& comment = table.comments[i];
        // A fan's line drops out for good after its first showing, until the database is reloaded.
        if (!comment.Fan.empty() && table.shownAt[i] != 0) continue;
        if (comment.Milestone.empty() || engine::Contains(comment.Milestone, milestone)) candidates.push_back(i);
    }
    if (candidates.empty()) return {};
    engine::MathUtils::Shuffle(candidates);
    // Shuffling first and sorting stably puts comments with equal stamps, such as those never
    // shown, in random order.
    std::ranges::stable_sort(candidates, {}, [&](size_t i) { return table.shownAt[i]; });
    // The pick comes from the oldest third: one of the first 3 out of 9 candidates. With 1 or 2
    // candidates the division gives 0, so at least one is kept.
    const size_t oldest = std::max<size_t>(1, candidates.size() / 3);
    return Show(candidates[engine::MathUtils::RandomIndex(oldest)], updateRandom);
}

LiveName NameOf(const LiveComment& comment) {
    // A fan whose name is not among the viewers falls back to a random one, as does a comment
    // without a fan.
    for (const LiveName& name : Table().names)
        if (!comment.Fan.empty() && name.Name == comment.Fan) return name;
    return GetRandomName();
}

LiveComment GetOpeningComment(int index, bool updateRandom) {
    const LiveTable& table = Table();
    // The index counts down only on opening lines, since && stops at other comments. Index 1
    // passes the first opening line and shows the second; a negative index finds none.
    for (size_t i = 0; i < table.comments.size(); ++i)
        if (table.comments[i].Milestone == Opening && index-- == 0) return Show(i, updateRandom);
    return {};
}

LiveComment GetRandomCommentReply(std::string_view property) {
    // Does not go through Show, so a reply leaves the draw order alone and keeps the reaction
    // counts as they stand.
    const LiveComment* comment =
        DrawRow(Table().comments, [&](const LiveComment& row) { return row.Property == property; });
    return comment ? *comment : LiveComment{};
}

}  // namespace game::LiveDatabase
