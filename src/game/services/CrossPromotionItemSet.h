#pragma once

#include <string>

namespace game {

// A promoted game.
struct CrossPromotionItemSet {
    std::string Name;
    std::string Description;
    std::string UrlAndroid;
    std::string UrliOS;
    std::string Icon;  // a sprite path; empty for none
};

}  // namespace game
