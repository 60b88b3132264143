#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The states of a customer's story. A state's name is the id of its story row; All is a finished story.
// clang-format off
enum class StoryState {
    EMPTY, INTRO,
    S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, S16, S17, S18, S19, S20,
    S21, S22, S23, S24, S25, S26, S27, S28, S29, S30, S31, S32, S33, S34, S35, S36, S37, S38, S39, S40,
    S41, S42, S43, S44, S45, S46, S47, S48, S49, S50, S51, S52, S53, S54, S55,
    All,
};
// clang-format on

inline constexpr int StoryStateCount = static_cast<int>(StoryState::All) + 1;

std::string StoryStateName(StoryState state);
std::optional<StoryState> ParseStoryState(std::string_view name);  // the exact name
StoryState NextStoryState(StoryState state);                       // nothing follows All

}  // namespace game
