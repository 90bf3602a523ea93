// What the readers of drawing formats share. Their input may come from a hostile server.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tovin::parsing {

// No number in a file may be larger, whatever it measures.
inline constexpr double kMaxMagnitude = 1e6;

// Abandons the reading that attempt() started.
inline void require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// What `read` returns; or nothing, with the reason in `problem`.
template <class Read>
auto attempt(std::string& problem, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
}

float boundedNumber(double value);
// Whether a file name, taken from some folder, stays in or below that folder.
bool staysInFolder(std::string_view name);
std::string pictureName(std::string_view name);
std::string_view trim(std::string_view text);
// Takes the text up to the separator, and the separator, off the front of `text`; returns the former.
std::string_view takeUntil(std::string_view& text, char separator);
// A decimal, with white space around it or none.
double toNumber(std::string_view text);

}  // namespace tovin::parsing
