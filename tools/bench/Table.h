#pragma once

#include <string_view>
#include <vector>

namespace bench {

// Prints the rows of a Markdown table as they are measured. On a walk it prints only what was reached, and holds
// nothing to its limit.
class Table {
public:
    explicit Table(bool walk = false) : _walk(walk) {}

    static void PrintHead();

    void Add(std::string_view what, double measured, double limit, std::string_view unit);
    void AddFrames(std::string_view what, std::vector<double> milliseconds);  // their median and 99th percentile
    void AddMissing(std::string_view what, std::string_view why);
    bool AllHold() const { return _allHold; }

private:
    void Print(std::string_view what, std::string_view measured, std::string_view limit, bool holds);

    bool _walk;
    bool _allHold = true;
};

}  // namespace bench
