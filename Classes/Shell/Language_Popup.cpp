/*
 * Offers the languages as flag check boxes and applies a tap at once. One table feeds the boxes,
 * the lookup of the current language and the flag that the login menu shows, so they agree. A tap
 * switches the language manager first, then the title, the delegate and last the server.
 */
#include "Shell/Language_Popup.h"

#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Shell/Choice.h"
#include "Shell/Login.h"
#include "Support/QNLanguageManager.h"

namespace tovin {

struct Language {
    const char* code;
    int numberOnServer;
    void (QNLanguageManager::*select)();
    const char* checkedFlag;
    const char* flag;
    float x;
};

namespace {

// The first is also what an unknown code counts as.
constexpr std::array kLanguages{
    Language{"en", 1, &QNLanguageManager::setLanguageEN, "UI/en_check.png", "UI/en.png", 400},
    Language{"vi", 2, &QNLanguageManager::setLanguageVN, "UI/vn_check.png", "UI/vn.png", 500},
    Language{"china", 3, &QNLanguageManager::setLanguageChina, "UI/chinese_check.png", "UI/chinese.png", 600},
    Language{"german", 4, &QNLanguageManager::setLanguageGerman, "UI/Germany_check.png", "UI/Germany.png", 300},
};

const Language& currentLanguage() {
    const std::string code = QNLanguageManager::getInstance()->getSettingLanguage();
    // Compares the text, not the pointers, since one side is a std::string.
    const auto* language = std::ranges::find(kLanguages, code, &Language::code);
    return language == kLanguages.end() ? kLanguages.front() : *language;
}

}  // namespace

std::string Language_Popup::currentFlag() {
    return currentLanguage().flag;
}

void Language_Popup::onEnter() {
    DialogLayer::onEnter();
    QNLanguageManager::getInstance()->loadLanguage();
    addPanel("UI/popup.png");
    title_ = addTitle("language", 530);
    const auto flags = addChild(makeRef<Choice>());
    for (const Language& language : kLanguages) {
        // The callback keeps a reference to the table entry, which is safe to hold because the
        // table lives as long as the program. Comparing addresses finds the current box, as both
        // sides point into that table.
        flags->addOption(ui::checkBox(language.checkedFlag, language.flag).at(language.x, 300),
                         &language == &currentLanguage(), [this, &language] { choose(language); });
    }
    addCloseButton({720, 530});
}

void Language_Popup::choose(const Language& language) {
    (QNLanguageManager::getInstance()->*language.select)();
    // Has to follow the switch, or the title would be set from the old language again.
    title_->setString(ui::text("language"));
    tellDelegate();

    // The catalogues come back with their texts in the new language.
    sendRequest(SystemMessageFactory::setLocalLanguageMessage(language.numberOnServer));
    start_up::chooseRace();
    sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    sendRequest(GameItemMessageFactory::getItemInShopListMesage());
}

}  // namespace tovin
