#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/MathUtils.h"

// What the readers of the content tables share.
namespace game {

// A row of a content text that makes no sense.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ContentPath(std::string_view fileName);  // below assets/

// Hands a text of the app to `read`, unless it is empty. Throws AssetError when it is missing or cannot be read.
void ReadContentText(std::string_view fileName, const std::function<void(const engine::Json&)>& read);

// These three throw ContentError, naming `what`.
int RequireInt(std::string_view text, std::string_view what);
int RequireRange(int value, int min, int max, std::string_view what);
std::pair<std::string, int> RequireNameAndInt(std::string_view text, std::string_view what);  // "C1:3"

std::vector<std::string> ReadTexts(const engine::Json& list);

// One of the rows that `fits`, uniformly; null when there is none.
template <class Row, class Test>
Row* DrawRow(std::vector<Row>& rows, Test fits) {
    std::vector<Row*> candidates;
    for (Row& row : rows)
        if (fits(row)) candidates.push_back(&row);
    return candidates.empty() ? nullptr : candidates[engine::MathUtils::RandomIndex(candidates.size())];
}

}  // namespace game
