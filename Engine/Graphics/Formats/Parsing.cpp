/*
 * Checks and cuts up the text that the format readers work on. The cutting functions return views
 * into the caller's text, which must outlive them, while a failed check throws for attempt() to
 * catch.
 */
#include "Engine/Graphics/Formats/Parsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tovin::parsing {

float boundedNumber(double value) {
    // Written so that a NaN, for which every comparison is false, is refused too.
    require(std::abs(value) <= kMaxMagnitude, "a number is out of range");
    return static_cast<float>(value);
}

bool staysInFolder(std::string_view name) {
    constexpr std::size_t kMaxLength = 255;
    if (name.empty() || name.size() > kMaxLength || name.front() == '/') return false;
    // Compared as unsigned, so that UTF-8 bytes above 127 do not count as control characters.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '\\'; })) return false;
    while (!name.empty()) {
        // Whole parts are compared: "a..b" passes, but "a/../b" is refused even though it would
        // end up inside.
        if (takeUntil(name, '/') == "..") return false;
    }
    return true;
}

std::string pictureName(std::string_view name) {
    require(staysInFolder(name), "a picture lies outside the file's folder");
    return std::string(name);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlank), text.size()));
    // For blank text the search gives npos, and adding 1 wraps it to 0, which leaves an empty
    // view.
    return text.substr(0, text.find_last_not_of(kBlank) + 1);
}

std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken and `text` becomes empty, which ends the
    // callers' loops.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

double toNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars() stops at the first character it cannot use, so "12px" is caught by the end
    // check; it also accepts "inf" and "nan".
    require(error == std::errc() && end == text.data() + text.size() && std::isfinite(value), "a number is malformed");
    return value;
}

}  // namespace tovin::parsing
