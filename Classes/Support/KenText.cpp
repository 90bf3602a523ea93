#include "Support/KenText.h"

#include "Support/QNLanguageManager.h"

namespace tovin {

std::string kenText(std::int64_t amount) {
    return kenText(amount, QNLanguageManager::getInstance()->getSettingLanguage());
}

std::string kenText(std::int64_t amount, const std::string& languageCode) {
    const char separator = languageCode == "vi" || languageCode == "german" ? '.' : ',';
    // Unsigned, so that the lowest amount has a magnitude too.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string text = amount < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

}  // namespace tovin
