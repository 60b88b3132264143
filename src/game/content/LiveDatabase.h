#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LiveName {
    std::string Name;
    std::string Sprite;  // under "Sprites/Live/Avatars/"
};

struct LiveReaction {
    std::string Reaction;  // the icon's name; empty in an unused slot
    int Min = 0;
    int Max = 0;
    int Current = 0;
};

struct LiveComment {
    std::string ID;
    std::string Comment;
    std::vector<LiveReaction> Reactions;  // a slot for each key of the text but the first
    std::string Milestone;                // keys as "C1:3"; empty for all; "start" for a show's opening
    std::string Property;                 // "good" or "bad" for the reply game
    std::string Fan;                      // the viewer whose own news it is: only she says it, and only once
    std::string About;                    // the task maps whose finished look it praises, for the texts' checks
};

// The live stream's viewers and comments. A draw without candidates answers an empty record.
namespace LiveDatabase {

void LoadDatabase();
LiveName GetRandomName();
// `updateRandom`: fresh reaction counts. The comments shown least lately are drawn first: one that was just shown comes
// back only after two thirds of the others have, and a fan's own line never does.
LiveComment GetRandomComment(std::string_view milestone, bool updateRandom);
LiveName NameOf(const LiveComment& comment);                  // its fan, or a random viewer
LiveComment GetOpeningComment(int index, bool updateRandom);  // the index-th opening line, or an empty record
LiveComment GetRandomCommentReply(std::string_view property);

}  // namespace LiveDatabase

}  // namespace game
