/*
 * Produces the farm's matrix of 900 cells, row after row, either from a built-in table or from
 * text with commas. The table is stored as runs of equal values and unrolled in order. The text is
 * read leniently, so that any input gives a full matrix.
 */
#include "Network/Farm/Layout/FarmGrid.h"

#include <algorithm>
#include <charconv>

#include "Support/Utilities.h"

namespace tovin::farm_grid {
namespace {

// The same value for that many neighbouring cells of a row.
struct Run {
    int value = 0;
    int length = 0;
};

// Rows with fewer runs are padded with runs of length 0, which write nothing.
constexpr int kMaxRunsInRow = 6;

// The lengths in each row must add up to 30, as in the first: 9 + 4 + 4 + 3 + 10. Nothing checks
// this while filling; a short row would shift all rows below it, and too many cells would be
// written past the matrix.
constexpr Run kDefaultRows[kSide][kMaxRunsInRow] = {
    {{0, 9}, {3005, 4}, {3010, 4}, {3008, 3}, {-1, 10}},
    {{0, 9}, {3005, 4}, {3010, 4}, {3008, 4}, {-1, 9}},
    {{0, 9}, {3005, 4}, {3010, 4}, {3008, 5}, {-1, 8}},
    {{0, 9}, {3005, 4}, {3010, 4}, {3008, 7}, {-1, 6}},
    {{0, 17}, {3009, 6}, {-1, 7}},
    {{0, 17}, {3009, 6}, {-13009, 1}, {-1, 6}},
    {{0, 17}, {3009, 8}, {-1, 5}},
    {{0, 17}, {3009, 4}, {3003, 2}, {3009, 1}, {3008, 1}, {-1, 5}},
    {{0, 17}, {3007, 4}, {3003, 4}, {-1, 5}},
    {{0, 17}, {3007, 4}, {3003, 5}, {-1, 4}},
    {{0, 17}, {3007, 4}, {3003, 6}, {-1, 3}},
    {{0, 17}, {3007, 4}, {3003, 6}, {-1, 3}},
    {{0, 17}, {3007, 4}, {3002, 7}, {-1, 2}},
    {{0, 17}, {3006, 4}, {3002, 8}, {-1, 1}},
    {{0, 17}, {3006, 4}, {3002, 3}, {3001, 6}},
    {{0, 17}, {3006, 4}, {3002, 3}, {3001, 6}},
    {{0, 17}, {3006, 4}, {3002, 9}},
    {{0, 21}, {3002, 9}},
    {{0, 21}, {3004, 8}, {-1, 1}},
    {{0, 21}, {3004, 7}, {-1, 2}},
    {{0, 21}, {3004, 6}, {-1, 3}},
    {{0, 21}, {3004, 3}, {-1, 6}},
    {{0, 17}, {-2, 3}, {-1, 10}},
    {{0, 14}, {-2, 8}, {-1, 8}},
    {{0, 11}, {-2, 12}, {-1, 7}},
    {{0, 8}, {-2, 15}, {-1, 7}},
    {{0, 4}, {-2, 18}, {-1, 8}},
    {{-1, 3}, {-2, 14}, {-1, 13}},
    {{-1, 3}, {-2, 11}, {-1, 16}},
    {{-1, 3}, {-2, 7}, {-1, 20}},
};

int leadingNumber(std::string_view field) {
    // from_chars accepts neither leading blanks nor a plus sign. In a blank field nothing is
    // found, and the minimum then limits the cut to the field's length.
    field.remove_prefix(std::min(field.find_first_not_of(" \t\r+"), field.size()));
    int value = kFree;
    // Reads up to the first character that does not fit, so "12a" gives 12. With no digits, or a
    // number too large for an int, value stays kFree.
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

}  // namespace

Matrix defaultMatrix() {
    Matrix matrix{};
    auto* cell = matrix.data();
    for (const auto& row : kDefaultRows) {
        // fill_n returns the place after the last cell written, which is where the next run
        // starts.
        for (const Run run : row) cell = std::fill_n(cell, run.length, run.value);
    }
    return matrix;
}

Matrix matrixFromText(std::string_view text) {
    std::string line(text);
    // Line breaks carry no meaning, so each row must still end in a comma to stay apart from the
    // next.
    std::erase(line, '\n');
    auto fields = split(line, ",", true);
    // A closing comma begins no field.
    if (fields.back().empty()) fields.pop_back();

    Matrix matrix{};
    // "0,3001," fills two cells and leaves the other 898 outside; fields after the 900th are
    // ignored.
    for (std::size_t i = 0; i < matrix.size(); ++i) matrix[i] = i < fields.size() ? leadingNumber(fields[i]) : kOutside;
    return matrix;
}

}  // namespace tovin::farm_grid
