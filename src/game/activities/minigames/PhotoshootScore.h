#pragma once

#include <array>

// What a photo shoot's outfit is worth.
namespace game::PhotoshootScore {

// `answer` holds the points of options 1 to 3. Each further three options start over, on top of the best of these.
// An option below 1 was never chosen and earns nothing.
double Points(const std::array<int, 3>& answer, int option);
int Stars(int score, int bestScore);  // 0 to 3

}  // namespace game::PhotoshootScore
