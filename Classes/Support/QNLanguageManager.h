// The current language and its table of texts.
#pragma once

#include <optional>
#include <string>

#include "Engine/Base/Immortal.h"
#include "Engine/Services/Plist.h"
#include "Support/Utilities.h"

namespace tovin {

class QNLanguageManager {
public:
    static QNLanguageManager* getInstance() { return immortal<QNLanguageManager>(); }
    QNLanguageManager();
    QNLanguageManager(const QNLanguageManager&) = delete;
    QNLanguageManager& operator=(const QNLanguageManager&) = delete;

    // "" for a key that the current table lacks; no other table stands in for it.
    std::string getString(const std::string& key) const;
    bool hasString(const std::string& key) const;
    // "en", "vi", "china" or "german".
    std::string getSettingLanguage() const { return code_; }

    // The player's own choice, which is stored.
    void setLanguageEN() { choose("en"); }
    void setLanguageVN() { choose("vi"); }
    void setLanguageChina() { choose("china"); }
    void setLanguageGerman() { choose("german"); }

    // Takes the stored choice, or else what suits the device, and tells the server.
    void loadLanguage();

private:
    void choose(const std::string& code);
    void use(const std::string& code);
    void loadSecondTable();

    std::string code_;
    std::optional<Dictionary> english_;
    std::optional<Dictionary> second_;
    std::string secondFile_;
};

// The text of a key in the current language; with arguments, that text used as their printf format.
template <class... Args>
std::string langText(const std::string& key, const Args&... args) {
    std::string text = QNLanguageManager::getInstance()->getString(key);
    if constexpr (sizeof...(args) > 0) text = formatText(text, args...);
    return text;
}

// A text of a downloaded configuration: where it names a text key, that key's text in the current language, so that
// our own files speak every language; any other text as it came.
std::string configuredText(const std::string& text);

// Picks among the versions of a text that the server sent.
std::string langeString(const std::string& vietnamese, const std::string& english);
std::string langeString(const std::string& vietnamese, const std::string& english, const std::string& chinese,
                        const std::string& german);

}  // namespace tovin
