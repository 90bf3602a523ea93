#include "Dialog/Popup.h"
#include "FarmPanels/FarmUI.h"
#include "FarmWorld/QNItemObject.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmQuestions : public GameTest {
protected:
    void SetUp() override {
        if (const char* language = std::getenv("TOVIN_FARM_LANGUAGE")) play(std::string("language ") + language);
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        display = findNode<FarmUI>();
        ASSERT_NE(display, nullptr);
    }

    int popups() const {
        int count = 0;
        for (const auto& child : display->getChildren()) count += dynamic_cast<const Popup*>(child.get()) ? 1 : 0;
        return count;
    }

    void shot(const std::string& name) {
        if (const char* folder = std::getenv("TOVIN_FARM_SHOTS")) {
            driver.sleep(1);
            driver.shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    FarmUI* display = nullptr;
};

TEST_F(FarmQuestions, OneMissingToolOrSeedIsAskedAboutAtATimeAndOnlyOnTheOwnFarm) {
    display->notConsum("No axe left. Buy one?", ItemObjectType::Axe);
    display->notVege("No seeds left. Buy some?", 601);
    driver.frame();
    EXPECT_EQ(popups(), 1) << "the second waits until the first is answered";
    shot("missingtool");
    play("tap picture \"UI/cancelbtn.png\"");
    driver.frame();
    EXPECT_FALSE(display->isWarningShown());
    display->notVege("No seeds left. Buy some?", 601);
    driver.frame();
    EXPECT_EQ(popups(), 1);

    auto visited = makeRef<FarmUI>(QNFarmManager::myUserId() + 1, false, false);
    visited->notConsum("No axe left. Buy one?", ItemObjectType::Axe);
    EXPECT_FALSE(visited->isWarningShown()) << "nobody buys tools for another's farm";
}

TEST_F(FarmQuestions, RemovingAnItemIsAskedFirst) {
    display->removeItem(12);
    driver.frame();
    EXPECT_EQ(popups(), 1);
    play("wait key \"confirmremoveitem\"");
    shot("removeitem");
}

}  // namespace
}  // namespace tovin::test
