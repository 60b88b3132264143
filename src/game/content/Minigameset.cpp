/*
 * Reads a photo-shoot set with its scored makeup and cloth tasks. A set starts out active, so it
 * is free to be taken in the first round.
 */
#include "game/content/Minigameset.h"

#include "engine/base/Strings.h"
#include "game/content/ContentText.h"

namespace game {
namespace {

int Points(const std::string& text) {
    constexpr int MostPoints = 10'000;
    // A score may be negative, but one outside the range is refused rather than clamped.
    return RequireRange(RequireInt(text, "a photo shoot's score"), -MostPoints, MostPoints, "a photo shoot's score");
}

// Each is written "Map:a:b:c"; a text of another length is skipped.
std::vector<Optionset> ReadOptions(const engine::Json& list) {
    std::vector<Optionset> options;
    for (const std::string& text : ReadTexts(list)) {
        const auto parts = engine::Split(text, ':');
        // "Map:5:0:-5" gives the name Map with the points 5, 0 and -5, while "Map:5:0" has three
        // parts and is left out.
        if (parts.size() == 4)
            options.emplace_back(parts[0], std::array{Points(parts[1]), Points(parts[2]), Points(parts[3])});
    }
    return options;
}

}  // namespace

Minigameset::Minigameset(int id, const engine::Json& node)
    : _id(id),
      _theme(node["Theme"].Text()),
      _milestone(node["Milestone"].Int()),
      _makeup(ReadOptions(node["Makeup"])),
      _cloth(ReadOptions(node["Cloth"])) {}

}  // namespace game
