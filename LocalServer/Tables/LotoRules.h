// The rules of Loto, as plain functions over plain values. docs/loto-rules.md tells them in words.
//
// A ticket holds 16 numbers from 1 to 90 in four columns of four: place p lies in column p / 4 and row p % 4.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "LocalServer/Core/Random.h"

namespace tovin::server::loto {

constexpr int kLowest = 1;
constexpr int kHighest = 90;
constexpr int kPlaces = 16;
constexpr int kMostTickets = 2;

using Ticket = std::array<int, kPlaces>;
using Line = std::array<int, 4>;

// The four columns, the four rows and the two diagonals.
const std::array<Line, 10>& lines();

Ticket drawTicket(Random& random);
// Every number once, in the order in which they are called.
std::vector<int> drawCalls(Random& random);

// The first line of the ticket whose numbers have all been called.
std::optional<Line> completeLine(const Ticket& ticket, const std::set<int>& called);

// A claim lists places and the numbers on them. It holds when they lie so on the ticket, have all been called, and
// make up a line.
std::optional<Line> checkClaim(const Ticket& ticket, const std::vector<int>& places, const std::vector<int>& numbers,
                               const std::set<int>& called);

}  // namespace tovin::server::loto
