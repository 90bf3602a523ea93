// What the server says, in the four languages, and the cleaning of what players type.
#pragma once

#include <string>
#include <string_view>

namespace tovin::server {

enum class Language { English = 1, Vietnamese = 2, Chinese = 3, German = 4 };

struct Text {
    std::string_view in(Language language) const;

    std::string_view english;
    std::string_view vietnamese;
    std::string_view chinese;
    std::string_view german;
};

// At most `maxCharacters` of the text, without control characters, broken UTF-8 or spaces at its ends.
std::string tidy(std::string_view typed, std::size_t maxCharacters);

}  // namespace tovin::server
