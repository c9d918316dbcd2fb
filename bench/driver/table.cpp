// SPDX-License-Identifier: MIT
#include "bench/driver/table.h"

#include <iomanip>
#include <sstream>

namespace bench {

namespace {

// Three significant digits, enough for noisy figures; whole numbers from 100 up.
std::string number(double value) {
    // NaN stands for a figure that was not measured.
    if (std::isnan(value)) {
        return "n/a";
    }
    // From 100 up, three-digit formatting could switch to an exponent: 1234 would print as
    // 1.23e+03, but here gives 1234. Below that, 0.01234 gives 0.0123.
    if (std::abs(value) >= 100) {
        return std::to_string(std::lround(value));
    }
    std::ostringstream text;
    text << std::setprecision(3) << value;
    return text.str();
}

std::string ratio(double game, double floor) {
    // Without both figures, or with a floor of 0 to divide by, there is no ratio to show.
    if (std::isnan(game) || std::isnan(floor) || floor == 0) {
        return "-";
    }
    return number(game / floor) + "x";
}

} // namespace

void Table::print(std::ostream& out) const {
    out << "| figure | game | floor | ratio | goal | met |\n";
    out << "|---|---|---|---|---|---|\n";
    for (const Row& row : rows_) {
        std::string met = "-";
        // An empty met must not be called, as std::function would throw; such rows keep the dash.
        if (row.met) {
            met = std::isnan(row.game) ? "n/a" : row.met(row.game, row.floor) ? "yes" : "**no**";
        }
        const std::string unit = row.unit.empty() ? "" : " " + row.unit;
        out << "| " << row.figure << " | " << number(row.game) << unit << " | " << number(row.floor)
            << (std::isnan(row.floor) ? "" : unit) << " | " << ratio(row.game, row.floor) << " | "
            << row.goal << " | " << met << " |\n";
    }
}

std::vector<std::string> Table::incomplete() const {
    std::vector<std::string> missing;
    for (const Row& row : rows_) {
        // Only the game's figure is tested; a row without a floor still counts as complete.
        if (std::isnan(row.game)) {
            missing.push_back(row.figure);
        }
    }
    return missing;
}

} // namespace bench
