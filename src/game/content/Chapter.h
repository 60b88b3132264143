#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Dataset.h"
#include "game/content/Infoset.h"
#include "game/content/Milestoneset.h"
#include "game/content/Minigameset.h"
#include "game/content/StoryDatabase.h"

namespace game {

// The five tables of one customer, each in the order of the text.
struct Chapter {
    InfosetRef info;
    std::vector<DatasetRef> tasks;
    std::vector<StoryRef> stories;
    std::vector<MilestonesetRef> milestones;
    std::vector<MinigamesetRef> minigames;
};

// None for a text that cannot be played: malformed, without tasks or milestone rows, or with a row that makes no sense.
std::optional<Chapter> ParseChapter(const std::string& customer, std::string_view text, std::string* problem = nullptr);
bool IsPlayableChapter(std::string_view text);

}  // namespace game
