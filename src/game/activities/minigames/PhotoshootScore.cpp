/*
 * Turns the options chosen in a photo shoot into points, and a total score into stars.
 */
#include "game/activities/minigames/PhotoshootScore.h"

#include <algorithm>
#include <utility>

namespace game::PhotoshootScore {

double Points(const std::array<int, 3>& answer, int option) {
    if (option < 1) return 0;
    const auto index = static_cast<size_t>(option - 1);
    const size_t rounds = index / answer.size();
    // With answer {1, 3, 2}, option 5 has index 4: one full round worth 3, plus answer[1], gives
    // 6.
    return answer[index % answer.size()] + std::ranges::max(answer) * static_cast<double>(rounds);
}

int Stars(int score, int bestScore) {
    // Ordered from the highest ratio down, because the first match wins: 17 of 24 is about 0.71
    // and earns 3.
    constexpr std::array<std::pair<int, float>, 3> AnswerStar{{{3, 0.7f}, {2, 0.3f}, {1, 0.1f}}};
    if (bestScore <= 0) return 0;
    const float ratio = static_cast<float>(score) / static_cast<float>(bestScore);
    for (const auto& [stars, leastRatio] : AnswerStar)
        if (ratio >= leastRatio) return stars;
    return 0;
}

}  // namespace game::PhotoshootScore
