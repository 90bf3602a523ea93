#include "Host/Desktop/DesktopSms.h"

#include <fmt/format.h>

#include "Engine/Services/HttpClient.h"
#include "Support/Endpoints.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
        out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

std::string DesktopSms::callbackURL(const std::string& base, const std::string& number, const std::string& text) {
    return base + "/topup/sms?to=" + escaped(number) + "&text=" + escaped(text);
}

void DesktopSms::compose(const std::string& number, const std::string& text) {
    QNSetting::getInstance()->postToast(fmt::format("SMS {} → {}", text, number));
    HttpClient::getInstance()->get(callbackURL(Endpoints::getInstance()->resourceBase, number, text), "sms",
                                   [](const HttpResponse& response) {
                                       if (!response.succeeded) QNLog::writeLog("The SMS was not delivered");
                                   });
}

}  // namespace tovin
