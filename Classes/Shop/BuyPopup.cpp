/*
 * Runs the purchase dialog, whose store packages come from the game hall manager and whose card
 * and SMS tabs depend on a downloaded configuration. onEnter builds the panel and the store grid,
 * then asks for that configuration; its answer either leads straight to the tabs or to a second
 * download that decides. The grids share this object as data source and delegate, and its methods
 * tell them apart by tag. A touched package goes to the platform's purchase, while a card or an
 * operator opens a dialog of its own.
 */
#include "Shop/BuyPopup.h"

#include "Network/LuckySpin/LuckySpinMessageFactory.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/TopUp/TopUpSubcommands.h"
#include "Shop/BuyCardPopup.h"
#include "Shop/BuySMSPopup.h"
#include "Shop/KVItemBuy.h"
#include "Shop/PaymentProvider.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/KenText.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;
// The dialog refreshes the wheel's offer after a card, since a card may earn a spin.
constexpr int kSpinOffer = 3;
// Divides a package's price before it is handed to the cell: 25000 becomes 2.5.
constexpr float kStorePriceUnit = 10000;
constexpr float kKenRow = 545;

// Looks only at the scheme, and in lower case, so a bare host name or an empty setting is turned
// down.
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

void BuyPopup::onEnter() {
    DialogLayer::onEnter();
    tabsBuilt_ = false;
    // Fetched before addPanel, because the grid made there is loaded at once and counts its cells
    // from this list.
    storePackages_ = QNGameHallManager::getInstance()->getAndroidIABItemList();
    addPanel();
    payment_ = {};
    requestConfiguration();
    sendRequest(SystemMessageFactory::sendClientInfo());
}

void BuyPopup::addPanel() {
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    storeGrid_ = addGrid(*this, kStoreGridTag, {400, 340}, {300, 180});
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &BuyPopup::closeTouchUpInsideAction));
    // Above the grid, whose names would run into it.
    add(ui::picture("UI/Ken_add.png").at(460, kKenRow));
    kenLabel_ = add(ui::label("", 30).color(ui::kBodyNavy).anchor(0, 0.5).at(490, kKenRow));
    showKen();
}

Ref<KVGridView> BuyPopup::addGrid(Node& parent, int tag, Size view, Point place) {
    auto grid = KVGridView::create(this, view);
    grid->setDirection(ScrollDirection::Horizontal);
    grid->setVerticalFillOrder(FillOrder::TopDown);
    grid->setDelegate(this);
    // Has to precede reloadData, whose callbacks choose their list by the tag; a grid with an
    // unknown tag gets no cells.
    grid->setTag(tag);
    grid->reloadData();
    return parent.add(ui::place(grid).at(place));
}

void BuyPopup::showKen() {
    kenLabel_->setString(kenText(QNProfileManager::getInstance()->getMyProfile()->getKen()));
}

// Sends two independent requests. The configuration comes back to onConfiguration, the SMS target
// as an event in onProcessReceive, and either may be first.
void BuyPopup::requestConfiguration() {
    HttpDowndload::download(ObjectPayment::configurationURL(QNSystemManager::getInstance()->getProviderID()), this,
                            &BuyPopup::onConfiguration);
    sendRequest(PaymentProvider::smsTargetRequest(QNSystemManager::getInstance()->getRefcode()));
}

void BuyPopup::onConfiguration(const HttpResponse& response) {
    QNLog::writeLog("HTTP Status Code: %d, Tag = %s", response.status, response.tag.c_str());
    if (!response.succeeded) {
        QNLog::writeLog("Response Failed");
        QNLog::writeLog("ErrorBuffer: %s", response.error.c_str());
        return;
    }
    // Parsing comes first because it fills the object that isSwitchedOn then reads. A body that
    // fails to parse, or a configuration switched off, leaves the dialog with its store grid
    // alone.
    if (!payment_.parseText(response.body) || !payment_.isSwitchedOn()) return;
    // With Vietnamese as the language, or the payment setting on, the tabs are built without a
    // further question; otherwise the answer handled in onPaymentCheck decides.
    if (QNLanguageManager::getInstance()->getSettingLanguage() == "vi" || QNSetting::getInstance()->getShowPayment()) {
        return loadCardUI();
    }
    const std::string base = Endpoints::getInstance()->paymentCheckBase;
    if (!isWebAddress(base)) return QNLog::writeLog("The payment check is not at a web address");
    HttpDowndload::download(base + "/api/getinfo.php", this, &BuyPopup::onPaymentCheck);
}

void BuyPopup::onPaymentCheck(const HttpResponse& response) {
    QNLog::writeLog("HTTP Status Code: %d, Tag = %s", response.status, response.tag.c_str());
    if (!response.succeeded) {
        QNLog::writeLog("Response Failed");
        QNLog::writeLog("ErrorBuffer: %s", response.error.c_str());
        return;
    }
    // The body must be exactly "1", and the flag keeps a late answer from building the tabs a
    // second time.
    if (response.body == "1" && !tabsBuilt_) loadCardUI();
}

// A dialog opened before the packages came fills itself when they do. It looks at every tick rather than waiting for
// the list's event, since a dialog takes one event a tick, and one opened among the replies to the login would see
// the list seconds after it came.
void BuyPopup::onProcessSchedue(float dt) {
    DialogLayer::onProcessSchedue(dt);
    const List<QNAndroidIABItem>& packages = QNGameHallManager::getInstance()->getAndroidIABItemList();
    // The same packages are the same objects; a new list is made of new ones.
    if (packages == storePackages_) return;
    // Replaced before the reload, since the grid's callbacks read this member and not the
    // manager's list.
    storePackages_ = packages;
    storeGrid_->reloadData();
}

void BuyPopup::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        showKen();

    } else if (event.is(MessageCommand::BaoKim, CardSubcommand::VerifyCard)) {
        sendRequest(LuckySpinMessageFactory::getLuckySpinMessage(kSpinOffer));
    } else if (event.is(MessageCommand::BaoKim, CardSubcommand::SmsTarget) ||
               event.is(MessageCommand::MW, CardSubcommand::SmsTarget)) {
        // The target may come before the tabs exist, so it is stored in any case and the
        // instruction is refreshed only once they do. An event without a string leaves the former
        // target in place.
        if (const auto* target = event.getObject<QNString>()) smsTarget_ = target->getValue();
        if (tabsBuilt_) showInstruction();
    }
}

int BuyPopup::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case kStoreGridTag: return static_cast<int>(storePackages_.size());
        case kCardGridTag: return static_cast<int>(payment_.card.codes.size());
        case kOperatorGridTag: return static_cast<int>(payment_.operators.size());
        default: return 0;
    }
}

Size BuyPopup::cellSize(TableView& table, int /*index*/) {
    return {130, table.getTag() == kStoreGridTag ? 170.0F : 140.0F};
}

Ref<TableViewCell> BuyPopup::cellAtIndex(TableView& table, int index) {
    // Gives back a cell no longer in view, or null when there is none to reuse. Only a new cell
    // gets its KVItemBuy; a reused one already holds it under kItemTag and is just filled again
    // below.
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVItemBuy>().at(0, 28).tag(kItemTag));
    }
    auto& item = *cell->getChildByTag<KVItemBuy>(kItemTag);
    switch (table.getTag()) {
        case kStoreGridTag: {
            const QNAndroidIABItem& package = *storePackages_[index];
            const std::string name = langeString(package.getNameVi(), package.getNameEn());
            item.setItem(name, static_cast<float>(package.getPrice()) / kStorePriceUnit, package.getProductID());
            item.setIndex(index);
            item.setKen(package.getValue());
            break;
        }
        case kCardGridTag:
            // Cards and operators are shown by type alone, so the amount, name and index that a
            // package would set are blanked; -1 is no package's index.
            item.setKen(0);
            item.setItem("", "");
            item.setIndex(-1);
            item.setType(payment_.card.codes[index]);
            break;
        // Only the operator grid gets here, as numberOfCells gives an unknown tag no cells.
        default:
            item.setKen(0);
            item.setItem("", "");
            item.setIndex(-1);
            item.setType(payment_.operators[index].image);
            break;
    }
    return cell;
}

void BuyPopup::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // Guards the unchecked list accesses below against a cell without a valid index, or one whose
    // list has since become shorter.
    if (index < 0 || index >= numberOfCells(table)) return;
    const std::string& refcode = QNSystemManager::getInstance()->getRefcode();
    switch (table.getTag()) {
        case kStoreGridTag:
            selectedStoreRow_ = index;
            // Only starts the purchase. The amount on the panel changes later, when the KenChanged
            // event arrives.
            PlatformHelper::getInstance()->buyProduct(storePackages_[index]->getProductID());
            break;
        case kCardGridTag: {
            const auto& names = payment_.card.names;
            // The number of cells follows the codes, and the names are a separate list that may be
            // shorter: with three codes and two names, index 2 gets an empty name instead of
            // reading past the end.
            const std::string name = index < std::ssize(names) ? names[index] : "";
            const auto popup = makeRef<BuyCardPopup>(name, payment_.card.codes[index], refcode);
            cardHelp_->setVisible(false);
            // The callback runs from the popup's onExit, which can also happen while this dialog
            // is itself being taken down. The weak reference lets it skip a help text that is
            // already gone, and does not keep that node alive.
            popup->whenClosed([help = WeakRef<Node>(cardHelp_.get())] {
                if (help) help->setVisible(true);
            });
            addChild(popup, ui::kDialogZ);
            break;
        }
        default: {
            const ObjectSMS& sms = payment_.operators[index];
            addChild(makeRef<BuySMSPopup>(sms.name, smsTarget_, refcode, sms), ui::kDialogZ);
            break;
        }
    }
}

void BuyPopup::callBackPaySMS() {
    PlatformHelper::getInstance()->updateKEN();
}

// Like the two methods after it, hands its arguments on unchanged and adds an empty fourth one; no
// outcome is reported back to the caller.
void BuyPopup::buySMS(const std::vector<int>& items, const std::string& first, const std::string& second) {
    PlatformHelper::getInstance()->muatn(items, first, second, "");
}

void BuyPopup::buyCard(const std::vector<int>& items, const std::string& first, const std::string& second) {
    PlatformHelper::getInstance()->muatc(items, first, second, "");
}

void BuyPopup::buyBank(const std::vector<int>& items, const std::string& first, const std::string& second) {
    PlatformHelper::getInstance()->muanganhang(items, first, second, "");
}

}  // namespace tovin
