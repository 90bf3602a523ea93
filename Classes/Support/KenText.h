// How an amount of KEN is written for the player: in full, its digits grouped by threes as the player's language
// groups them (1,000 in English and Chinese, 1.000 in Vietnamese and German).
#pragma once

#include <cstdint>
#include <string>

namespace tovin {

// In the current language.
std::string kenText(std::int64_t amount);
// In the language of a stored code: "en", "vi", "china" or "german".
std::string kenText(std::int64_t amount, const std::string& languageCode);

}  // namespace tovin
