// Stands in for the phone's SMS composer: shows what it would send, and sends it to the local web port as the
// operator's callback would, so that the message really brings its KEN.
#pragma once

#include <string>

namespace tovin {

class DesktopSms {
public:
    static void compose(const std::string& number, const std::string& text);
    // The callback's address for a message, with both fields escaped.
    static std::string callbackURL(const std::string& base, const std::string& number, const std::string& text);
};

}  // namespace tovin
