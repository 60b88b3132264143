#pragma once

#include <string>
#include <string_view>

// The preferences that mark a side tutorial or a story screen as seen. They are written as 1 and tested for presence.
namespace game::TutorialKeys {

inline constexpr std::string_view Interview = "show_interview_tutorial";
inline constexpr std::string_view Reply = "show_reply_tutorial";
inline constexpr std::string_view PhotoShoot = "show_photoShoot_tutorial";
inline constexpr std::string_view SecondDate = "show_dating_2";

inline std::string StoryScreen(int screen) {  // screens count from 0, and their keys from 1
    return "show_story_screen_" + std::to_string(screen + 1);
}

}  // namespace game::TutorialKeys
