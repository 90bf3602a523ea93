// The farm's 30 by 30 cells, and the matrix that says what each of them is. A cell's index is x + 30 * y.
#pragma once

#include <array>
#include <string_view>

namespace tovin::farm_grid {

inline constexpr int kSide = 30;
inline constexpr int kCells = kSide * kSide;
// The position of an object that is not on the farm.
inline constexpr int kNowhere = -1;

// Values of the matrix. One from 1 to 899 is the anchor of the object that covers the cell.
inline constexpr int kFree = 0;
inline constexpr int kOutside = -1;
// Where attacking horses are put down.
inline constexpr int kDropZone = -2;
// From here on, the id of the locked land that the cell belongs to.
inline constexpr int kFirstLand = 3001;

using Matrix = std::array<int, kCells>;

constexpr bool contains(int index) {
    return index >= 0 && index < kCells;
}

// Whether every index of that footprint is one of the matrix.
constexpr bool fits(int anchor, int width, int height) {
    if (!contains(anchor) || width < 0 || width > kSide || height < 0 || height > kSide) return false;
    return width == 0 || height == 0 || contains(anchor + (width - 1) + kSide * (height - 1));
}

Matrix defaultMatrix();
// Numbers between commas. What is no number is a free cell, and cells beyond the last field lie outside.
Matrix matrixFromText(std::string_view text);

}  // namespace tovin::farm_grid
