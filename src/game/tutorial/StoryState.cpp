/*
 * Converts story states to the names of their story rows and back, and steps from one state to the
 * next without passing All.
 */
#include "game/tutorial/StoryState.h"

namespace game {

std::string StoryStateName(StoryState state) {
    switch (state) {
        case StoryState::EMPTY: return "EMPTY";
        case StoryState::INTRO: return "INTRO";
        case StoryState::All: return "All";
        // INTRO is 1 and S1 is 2, so subtracting INTRO leaves the number: S5 is 6 and gives "S5".
        default: return "S" + std::to_string(static_cast<int>(state) - static_cast<int>(StoryState::INTRO));
    }
}

std::optional<StoryState> ParseStoryState(std::string_view name) {
    for (int value = 0; value < StoryStateCount; ++value)
        if (const auto state = static_cast<StoryState>(value); StoryStateName(state) == name) return state;
    return std::nullopt;
}

StoryState NextStoryState(StoryState state) {
    return state == StoryState::All ? state : static_cast<StoryState>(static_cast<int>(state) + 1);
}

}  // namespace game
