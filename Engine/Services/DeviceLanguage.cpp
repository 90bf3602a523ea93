/*
 * Takes the first of three locale variables that is set and not empty, and cuts it short, so that
 * "de_DE.UTF-8" gives "de" and "C.UTF-8" gives "en".
 */
#include "Engine/Services/DeviceLanguage.h"

#include <cstdlib>

namespace tovin {

std::string deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

}  // namespace tovin
