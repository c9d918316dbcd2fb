// SPDX-License-Identifier: MIT
// The one table the benchmarks print: each figure's median for the game and the floor, their
// ratio, the goal and whether it is met.
#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string figure;
    std::string unit;
    double game = NAN;
    double floor = NAN;
    std::string goal;
    // Whether the goal is met, given game and floor; empty where the row has no goal.
    std::function<bool(double game, double floor)> met;
};

class Table {
  public:
    void add(Row row) { rows_.push_back(std::move(row)); }
    void print(std::ostream& out) const;
    // Rows with a missing figure, for the smoke test.
    std::vector<std::string> incomplete() const;

  private:
    std::vector<Row> rows_;
};

} // namespace bench
