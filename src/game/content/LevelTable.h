#pragma once

#include <vector>

#include "engine/base/Json.h"

namespace game {

// The "_Cost" and "_Income" columns that tasks, missions and epics have alike.
// An index past the end reads the last entry, and an empty column reads 0.
class LevelTable {
public:
    double GetCostDatabase(int index) const { return Entry(_costs, index); }
    double GetIncomeDatabase(int index) const { return Entry(_incomes, index); }
    const std::vector<double>& Costs() const { return _costs; }
    const std::vector<double>& Incomes() const { return _incomes; }

protected:
    explicit LevelTable(const engine::Json& node);

private:
    static double Entry(const std::vector<double>& column, int index);

    std::vector<double> _costs;
    std::vector<double> _incomes;
};

}  // namespace game
