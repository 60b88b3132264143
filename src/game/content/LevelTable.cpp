/*
 * Reads the cost and income columns and looks entries up by index, refusing a column with an entry
 * below 0 or above LargestEntry.
 */
#include "game/content/LevelTable.h"

#include <algorithm>

#include "game/content/ContentText.h"

namespace game {
namespace {

constexpr double LargestEntry = 1e100;  // leaves room for every sum and factor that the rules apply

std::vector<double> ReadColumn(const engine::Json& list) {
    std::vector<double> column;
    for (const engine::Json& item : list.Items()) {
        const double entry = item.Number();
        if (entry < 0 || entry > LargestEntry)
            throw ContentError("a cost or an income is out of range: " + item.Dump());
        column.push_back(entry);
    }
    return column;
}

}  // namespace

LevelTable::LevelTable(const engine::Json& node)
    : _costs(ReadColumn(node["_Cost"])), _incomes(ReadColumn(node["_Income"])) {}

double LevelTable::Entry(const std::vector<double>& column, int index) {
    // The index is raised to 0 before the cast, since a negative one would become a huge size_t.
    // For {10, 20, 30}, index -1 reads 10 and 5 reads 30. The empty test comes first because
    // size() - 1 would wrap around.
    return column.empty() ? 0 : column[std::min(static_cast<size_t>(std::max(index, 0)), column.size() - 1)];
}

}  // namespace game
