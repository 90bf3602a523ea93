/*
 * Builds the profile card once in each of four languages and compares its titled buttons with the
 * language manager's words. The language is switched before the card is made, so a new card is
 * needed for each round.
 */
#include "CustomControl/QNPlayerProfileInformationPanel.h"
#include "Engine/Controls/Button.h"
#include "Support/QNLanguageManager.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class ProfileCard : public GameTest {};

// The card's two tabs speak the player's language, and each word stays inside its button.
TEST_F(ProfileCard, TabsSpeakThePlayersLanguageWithinTheirButtons) {
    driver.enterAsGuest();
    auto* languages = QNLanguageManager::getInstance();
    const std::pair<void (QNLanguageManager::*)(), const char*> choices[] = {
        {&QNLanguageManager::setLanguageEN, "en"},
        {&QNLanguageManager::setLanguageVN, "vi"},
        {&QNLanguageManager::setLanguageGerman, "de"},
        {&QNLanguageManager::setLanguageChina, "zh"},
    };
    for (const auto& [choose, name] : choices) {
        SCOPED_TRACE(name);
        (languages->*choose)();
        const auto card = makeRef<QNPlayerProfileInformationPanel>();
        std::vector<std::string> titles;
        for (const Ref<Node>& child : card->getChildren()) {
            auto* button = dynamic_cast<Button*>(child.get());
            // Buttons without a title carry no word to compare and are passed over.
            if (!button || !button->getTitleLabel()) continue;
            titles.push_back(button->getTitleLabel()->getString());
            EXPECT_LE(button->getTitleLabel()->getContentSize().width, button->getContentSize().width) << titles.back();
        }
        // Compares the whole list, so the order of the tabs counts and a third titled button would
        // fail too. Both sides use the language chosen in this round.
        EXPECT_EQ(titles,
                  (std::vector<std::string>{languages->getString("profileinfo"), languages->getString("achievement")}));
    }
}

}  // namespace
}  // namespace tovin::test
