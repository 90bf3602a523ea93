// Topping up with play KEN by each channel that the payment configuration offers.
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/QNSystemManager.h"
#include "Network/TopUp/TopUpMessageFactories.h"
#include "Screen/Routes.h"
#include "Shop/BuyCardPopup.h"
#include "Shop/BuyPopup.h"
#include "Shop/KVItemBuy.h"
#include "Support/Endpoints.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "tests/Shop/ShopTest.h"

namespace tovin::test {
namespace {

class TopUp : public ShopTest {
protected:
    template <class T>
    static void collect(Node* root, std::vector<T*>& found) {
        if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (const Ref<Node>& child : root->getChildren()) collect(child.get(), found);
    }

    BuyPopup& open() {
        // The dialog shows the packages that had arrived when it opened.
        driver.waitUntil([] { return !QNGameHallManager::getInstance()->getAndroidIABItemList().empty(); },
                         "the store's packages");
        routes::openTopUp(*MainScene::running());
        driver.waitFor(Target::node("BuyPopup"));
        driver.sleep(1);
        return *findNode<BuyPopup>();
    }
};

TEST_F(TopUp, AStorePackageIsBoughtAndConsumed) {
    enter();
    const Ken before = myKen();
    open();
    driver.tap(Target::picture("UI/credit.png"));
    // The first package's circle: its price hangs below it, over the next row.
    driver.waitFor(Target::text("$0.99"));
    driver.tap(Point{365, 440});
    driver.waitUntil([&] { return myKen() == before + 50'000; }, "the package's KEN");
    driver.waitFor(Target::text(kenText(before + 50'000)));
    EXPECT_EQ(QNSetting::getInstance()->getPID(), "tovin.ken.small");
    // Consumed, so that the next login does not buy it again.
    EXPECT_EQ(UserDefault::getString("desktop.pendingpurchases"), "");
}

TEST_F(TopUp, AGoodCardCreditsOnceAndABadOneIsRefused) {
    enter();
    const Ken before = myKen();
    open();
    const auto payByCard = [&](const std::string& serial, const std::string& code) {
        // The first card network's cell; cards show only their icon.
        driver.tap(Point{285, 440});
        typeInto(ui::text("cardserial"), serial);
        typeInto(ui::text("cardcode"), code);
        driver.tap(driver.key("pay"));
        driver.sleep(2);
        driver.tap(Target::picture("UI/close.png"));
        driver.sleep(1);
    };
    payByCard("1234567890", "987654321012345");
    EXPECT_EQ(myKen(), before + 50'000);
    for (const auto& [serial, code] : {std::pair{"1234567890", "111111111111"},
                                       {"123456789", "1111111111"},
                                       {"12345678901", "11111111111x"},
                                       {"1234567890123456", "1111111111"}}) {
        SCOPED_TRACE(serial);
        payByCard(serial, code);
        EXPECT_EQ(myKen(), before + 50'000);
    }
    EXPECT_EQ(serverKen(), before + 50'000);
}

// Opened before the packages came, the dialog fills itself when they do, each with the KEN it brings.
TEST_F(TopUp, ADialogOpenedBeforeThePackagesFillsItselfWhenTheyCome) {
    enter("german");
    // Both the login's and the lobby's lists have come.
    driver.sleep(3);
    QNGameHallManager::getInstance()->getAndroidIABItemList().clear();
    routes::openTopUp(*MainScene::running());
    driver.waitFor(Target::node("BuyPopup"));
    driver.tap(Target::picture("UI/credit.png"));
    driver.sleep(1);
    EXPECT_FALSE(driver.find(Target::text("$0.99")));

    sendRequest(AndroidIABMessageFactory::getIABItemListMessage(2));
    driver.waitFor(Target::text("$0.99"));
    driver.waitFor(Target::text("50.000 KEN"));
    driver.waitFor(Target::text("2.000.000 KEN"));
}

// A card taken empties both boxes for the next one and says so; a card refused keeps what was typed.
TEST_F(TopUp, ACardTakenIsAnnouncedAndItsNumbersCleared) {
    enter();
    open();
    driver.tap(Point{285, 440});
    const auto boxes = [&] {
        std::vector<EditBox*> found;
        collect(findNode<BuyCardPopup>(), found);
        return found;
    };
    typeInto(ui::text("cardserial"), "123");
    typeInto(ui::text("cardcode"), "456");
    driver.tap(driver.key("pay"));
    driver.sleep(2);
    EXPECT_FALSE(driver.find(driver.key("cardaccepted")));
    for (const EditBox* box : boxes()) EXPECT_NE(box->getText(), "");

    for (EditBox* box : boxes()) box->setText("");
    typeInto(ui::text("cardserial"), "2468024680");
    typeInto(ui::text("cardcode"), "1357913579");
    driver.tap(driver.key("pay"));
    driver.waitFor(driver.key("cardaccepted"));
    for (const EditBox* box : boxes()) EXPECT_EQ(box->getText(), "");
}

// The card tab's help, the card's name and its boxes speak the player's language, and the help steps aside for the
// card's dialog.
TEST_F(TopUp, TheCardTabSpeaksEveryLanguage) {
    enter();
    QNSetting::getInstance()->setShowPayment(true);
    const std::pair<void (QNLanguageManager::*)(), const char*> languages[] = {
        {&QNLanguageManager::setLanguageVN, "Cào lớp bạc"},
        {&QNLanguageManager::setLanguageEN, "Scratch the silver strip"},
        {&QNLanguageManager::setLanguageGerman, "Silberstreifen"},
        {&QNLanguageManager::setLanguageChina, "刮开银色涂层"},
    };
    for (const auto& [choose, help] : languages) {
        SCOPED_TRACE(help);
        (QNLanguageManager::getInstance()->*choose)();
        BuyPopup& popup = open();
        driver.waitFor(Target::text(help));
        driver.waitFor(driver.key("cardhelp3"));
        driver.tap(Point{285, 440});
        driver.waitFor(driver.key("cardsunny"));
        driver.waitFor(driver.key("cardserial"));
        driver.waitFor(driver.key("cardcode"));
        // The card's narrower dialog hides the help rather than leave the ends of its lines in sight.
        EXPECT_FALSE(driver.find(Target::text(help)));
        driver.back();
        driver.waitFor(Target::text(help));
        popup.closeTouchUpInsideAction();
        driver.sleep(1);
    }
}

TEST_F(TopUp, AnSmsToAShortNumberBringsItsKenOnce) {
    enter();
    const Ken before = myKen();
    BuyPopup& popup = open();
    driver.waitUntil([&] { return popup.getSmsTarget().size() >= 9; }, "a target for the message");
    driver.tap(Target::picture("UI/sms.png"));
    // The operators are offered in the reverse of the file's order: the bamboo one comes first.
    driver.tap(Point{285, 400});
    driver.waitFor(Target::node("BuySMSPopup"));
    driver.waitFor(Target::text("$1"));
    const auto denomination = Point{345, 450};
    driver.tap(denomination);
    driver.waitUntil([&] { return myKen() == before + 10'000; }, "the message's KEN");
    // The target went with the first message, so a second tap sends nothing.
    driver.tap(denomination);
    driver.sleep(6);
    EXPECT_EQ(serverKen(), before + 10'000);
}

// The configuration comes from a server, so its names never lead out of the icons' folder.
TEST_F(TopUp, IconNamesFromTheServerStayInTheirFolder) {
    const std::string configuration =
        R"({"cards": ["Up,Deep,Sunny", "../UI/close,a/b,SUNNY", "x"], "sms": [], "flag": 1, "version": 71})";
    for (const char* file : {"/resource/tovin/1pay_payment.txt", "/resource/tovin/1pay_payment_vardune_flag.txt",
                             "/resource/tovin/mword_payment.txt"}) {
        driver.server().replaceWebFile(file, configuration);
    }
    enter();
    open();
    std::vector<std::string> icons;
    std::vector<KVItemBuy*> cells;
    collect(findNode<BuyPopup>(), cells);
    for (const KVItemBuy* cell : cells) icons.push_back(cell->getIconURL());
    EXPECT_EQ(std::ranges::count_if(icons, [](const std::string& url) { return url.ends_with("/SUNNY.png"); }), 1);
    EXPECT_TRUE(std::ranges::none_of(icons, [](const std::string& url) { return url.find("..") != url.npos; }));
    EXPECT_TRUE(std::ranges::none_of(icons, [](const std::string& url) { return url.find("a/b") != url.npos; }));
}

// The provider with a channel of its own sells no store packages, and takes its cards itself.
TEST_F(TopUp, TheOwnChannelProviderOpensOnCardsAndTakesThem) {
    enter();
    QNSystemManager::getInstance()->setProviderID(7);
    const Ken before = myKen();
    open();
    std::vector<KVControlCheckBox*> tabs;
    collect(findNode<BuyPopup>(), tabs);
    ASSERT_EQ(tabs.size(), 3U);
    EXPECT_FALSE(tabs[0]->isVisible());
    EXPECT_EQ(tabs[1]->getPosition(), (Point{120, 80}));
    EXPECT_TRUE(tabs[1]->getIsChecked());
    driver.tap(Point{285, 440});
    typeInto(ui::text("cardserial"), "5555555555");
    typeInto(ui::text("cardcode"), "5555555555");
    driver.tap(driver.key("pay"));
    driver.waitUntil([&] { return myKen() == before + 50'000; }, "the card's KEN");
}

TEST_F(TopUp, CardsAndSmsStayHiddenForAnEnglishPlayerUnlessTheCheckSaysExactlyOne) {
    enter("en");
    for (const auto& [answer, shown] : {std::pair{"1\n", false}, {"0", false}, {"1", true}}) {
        SCOPED_TRACE(answer);
        driver.server().replaceWebFile("/topup/api/getinfo.php", answer);
        BuyPopup& popup = open();
        driver.sleep(1);
        EXPECT_EQ(popup.areTabsBuilt(), shown);
        popup.closeTouchUpInsideAction();
    }
    // The check's host is a setting, and is asked only over the web.
    Endpoints::getInstance()->paymentCheckBase = "file:///etc";
    BuyPopup& popup = open();
    driver.sleep(2);
    EXPECT_FALSE(popup.areTabsBuilt());
}

}  // namespace
}  // namespace tovin::test
