/*
 * Chooses a text's wording by language, and rebuilds typed input one whole UTF-8 character at a
 * time, leaving out the bytes that printableLength rejects.
 */
#include "LocalServer/Core/Text.h"

#include <algorithm>
#include <bit>

namespace tovin::server {
namespace {

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// The bytes of the printable character that the text starts with; 0 when it starts with anything else.
std::size_t printableLength(std::string_view text) {
    // The leading one bits give 0 for ASCII, 1 for a continuation byte and 2 to 4 for a lead byte:
    // "é" is C3 A9, so C3 gives 2 and A9 must continue it.
    const auto length = static_cast<std::size_t>(leadingOnes(text.front()));
    if (length == 0) return text.front() >= ' ' && text.front() != '\x7F' ? 1 : 0;
    if (length == 1 || length > 4 || length > text.size()) return 0;
    const auto continues = [](char byte) { return leadingOnes(byte) == 1; };
    return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 0;
}

}  // namespace

std::string_view Text::in(Language language) const {
    switch (language) {
        case Language::Vietnamese: return vietnamese;
        case Language::Chinese: return chinese;
        case Language::German: return german;
        default: return english;
    }
}

std::string tidy(std::string_view typed, std::size_t maxCharacters) {
    std::string text;
    for (std::size_t characters = 0; !typed.empty() && characters < maxCharacters;) {
        const std::size_t length = printableLength(typed);
        if (length > 0 && !(text.empty() && typed.front() == ' ')) {
            text += typed.substr(0, length);
            ++characters;
        }
        // A rejected byte has length 0; dropping one byte anyway keeps the loop moving.
        typed.remove_prefix(std::max<std::size_t>(length, 1));
    }
    // When nothing was kept, npos + 1 wraps to 0, which erases from the start of an empty text.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace tovin::server
