// The language that the player's system is set to.
#pragma once

#include <string>

namespace tovin {

// The locale's language code, such as "de", "vi" or "zh"; "en" when the locale names none.
std::string deviceLanguage();

}  // namespace tovin
