/*
 * Holds the English table and one second table, and answers text lookups from whichever suits the
 * current code. The constructor takes the stored code; loadLanguage then settles a default where
 * none is stored and reports the language to the server. A choice by the player is stored first
 * and then applied through the same use().
 */
#include "Support/QNLanguageManager.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/DeviceLanguage.h"
#include "Engine/Services/UserDefault.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

std::string secondTableFile(const std::string& code) {
    if (code == "china") return "lang/lang_china.plist";
    if (code == "german") return "lang/lang_german.plist";
    return "lang/lang_vn.plist";
}

std::string defaultCode() {
    const std::string device = deviceLanguage();
    // Local payments are offered only to players in Vietnam.
    if (device == "vi" || QNSetting::getInstance()->getShowPayment()) return "vi";
    if (device == "zh") return "china";
    return device == "de" ? "german" : "en";
}

int numberForServer(const std::string& code) {
    if (code == "vi") return 2;
    if (code == "china") return 3;
    return code == "german" ? 4 : 1;
}

}  // namespace

QNLanguageManager::QNLanguageManager()
    : code_(UserDefault::getString("lang")), english_(Plist::load("lang/lang_en.plist")) {
    // Needs code_ to be set already. With "en" or nothing stored, this loads the Vietnamese table.
    loadSecondTable();
}

std::string QNLanguageManager::getString(const std::string& key) const {
    const auto& table = code_ == "en" ? english_ : second_;
    // A table that could not be loaded gives "" without a report; only a key missing from a loaded
    // table is reported.
    if (!table) return "";
    if (!table->contains(key)) Log::reportMissing("text " + key);
    return table->getString(key);
}

bool QNLanguageManager::hasString(const std::string& key) const {
    const auto& table = code_ == "en" ? english_ : second_;
    return table && table->contains(key);
}

void QNLanguageManager::loadLanguage() {
    // The default is not stored, so it is worked out anew at each start until the player chooses.
    use(UserDefault::getString("lang", defaultCode()));
    sendRequest(SystemMessageFactory::setLocalLanguageMessage(numberForServer(code_)));
}

void QNLanguageManager::choose(const std::string& code) {
    UserDefault::setString("lang", code);
    use(code);
}

void QNLanguageManager::use(const std::string& code) {
    code_ = code;
    // Switching to English leaves the second table in place, so going from "vi" to "en" and back
    // reads no file.
    if (code_ != "en" && secondFile_ != secondTableFile(code_)) loadSecondTable();
}

void QNLanguageManager::loadSecondTable() {
    secondFile_ = secondTableFile(code_);
    second_ = Plist::load(secondFile_);
}

std::string configuredText(const std::string& text) {
    const QNLanguageManager* language = QNLanguageManager::getInstance();
    // Asking hasString first keeps plain text from being reported as a missing key.
    return language->hasString(text) ? language->getString(text) : text;
}

// A text sent in two languages has no Chinese or German one, so those players read the English.
std::string langeString(const std::string& vietnamese, const std::string& english) {
    return langeString(vietnamese, english, english, english);
}

std::string langeString(const std::string& vietnamese, const std::string& english, const std::string& chinese,
                        const std::string& german) {
    const std::string code = QNLanguageManager::getInstance()->getSettingLanguage();
    if (code == "en") return english;
    if (code == "china") return chinese;
    if (code == "german") return german;
    return vietnamese;
}

}  // namespace tovin
