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
    std::string Milestone;                // keys as "C1:3"; empty for all
    std::string Property;                 // "good" or "bad" for the reply game
};

// The live stream's viewers and comments. A draw without candidates answers an empty record.
namespace LiveDatabase {

void LoadDatabase();
LiveName GetRandomName();
LiveComment GetRandomComment(std::string_view milestone, bool updateRandom);  // `updateRandom`: fresh reaction counts
LiveComment GetRandomCommentReply(std::string_view property);

}  // namespace LiveDatabase

}  // namespace game
