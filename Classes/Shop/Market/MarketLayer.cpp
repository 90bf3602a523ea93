/*
 * Runs the market dialog: it builds the header and grids, requests shops and advertisements, and
 * turns the replies into the entry lists that the grids draw. A visit sets ownerId_ and sends
 * requests; the answers come in through onProcessReceive, which reads the market manager's lists
 * again and reloads the grids concerned. While the own shop is shown, a timer asks again for the
 * kinds with unsold offers, and watchReplies_ keeps those answers from switching the tab.
 */
#include "Shop/Market/MarketLayer.h"

#include <set>

#include "CustomControl/KVControlProgressBar.h"
#include "Dialog/Popup.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shop/Market/KVItemMarket.h"
#include "Shop/Market/MarketPictures.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kShownOwnerName = 15;
constexpr Point kGridPlace{34, 52};
constexpr Size kGridSize{756, 430};
constexpr Point kFriendsPlace{812, 52};
constexpr Size kFriendsSize{110, 430};
constexpr float kHeaderRow = 548;

using Kind = MarketEntry::Kind;

// Appends the kind's offers, and tells where they end.
template <class Offer>
int append(std::vector<MarketEntry>& entries, const List<Offer>& offers) {
    // Null offers are dropped here because MarketEntry dereferences its offer without a check. The
    // end is a running total: 2 horses followed by 3 fame offers give 2 and then 5.
    for (const Ref<Offer>& offer : offers) {
        if (offer) entries.push_back(MarketEntry::of(offer));
    }
    return static_cast<int>(entries.size());
}

// A look at the own shop for sales, as often as computer players come by to buy.
constexpr float kWatchSalesSeconds = 10;

// Where the bought goods went: a horse to the stable, seeds and crops to the farm's storehouse, weapons to the tray.
const char* boughtKey(int code) {
    // Horse purchases match none of these codes and get the general text at the end.
    if (code == marketCode(MarketGoodsKind::Farm, MarketSubcommand::Buy)) return "buysuccessgoods";
    if (code == marketCode(MarketGoodsKind::Weapon, MarketSubcommand::Buy)) return "buysuccessweapon";
    if (code == marketCode(MarketGoodsKind::Fame, MarketSubcommand::Buy)) return "buysuccessfame";
    return "buysuccess";
}

}  // namespace

MarketEntry MarketEntry::of(const Ref<FarmInShop>& offer) {
    // Goods and weapons share one offer class, so the meta type decides the kind. The raw pointer
    // refers to the same object that the Ref beside it keeps alive, so copies of an entry stay
    // valid too.
    return {market_goods::isWeapon(offer->getMetaType()) ? Kind::Weapon : Kind::Goods, offer, offer.get()};
}

std::int64_t MarketEntry::takeBackId() const {
    // The cast holds because only the overload of MarketEntry::of for horses sets this kind.
    if (kind == Kind::Horse) return static_cast<const HorseInShop&>(*model).horseId;
    return offer_->getMarketId();
}

// Dereferenced without a check, so the player's profile has to be there before the layer enters.
GamePlayerProfile& MarketLayer::me() {
    return *QNProfileManager::getInstance()->getMyProfile();
}

Ref<QNFriend> MarketLayer::findFriend(int userId) {
    for (const auto& player : QNFriendManager::getInstance()->getFriendList()) {
        if (player && player->getFriendID() == userId) return player;
    }
    return nullptr;
}

void MarketLayer::onEnter() {
    DialogLayer::onEnter();
    // Read before addGrids, since the friends grid counts its rows from this list as soon as it
    // loads. The ids are taken once and stay the same while the dialog is open.
    friendIds_ = QNFriendManager::getInstance()->getFriendIdList();
    addHeader();
    addGrids();
    // Needs the header and grids in place: it writes to the owner's avatar and reloads the friends
    // grid.
    goHome();
    sendRequest(QNMarketMessageFactory::getHorseShopExpandPrices());
    sendRequest(QNMarketMessageFactory::getHorseInAdvertisementMessage(0, kAdvertisedPage));
    sendRequest(QNMarketMessageFactory::getFameInAdvertisementMessage(0, kAdvertisedPage));
    sendRequest(QNMarketMessageFactory::getFarmInAdvertisementMessage(0, kAdvertisedPage));
    sendRequest(QNMarketMessageFactory::getWeaponInAdvertisementMessage(0, kAdvertisedPage));
    // Taken down in onProcessReceive by the first shop reply that no look of watchSales accounts
    // for.
    showWaiting();
    schedule("watchSales", kWatchSalesSeconds, [this](float) { watchSales(); });
}

void MarketLayer::watchSales() {
    if (ownerId_ != me().getUserId()) return;
    // A set, so a kind is asked for once however many of its offers are unsold: three horses and
    // one crop make two requests.
    std::set<Kind> unsold;
    for (const auto& entry : shopOffers_) {
        if (!entry.isSold()) unsold.insert(entry.kind);
    }
    for (const Kind kind : unsold) {
        // Counted up per request, since a request for one kind brings a reply of its own.
        ++watchReplies_;
        askShopOf(kind);
    }
}

void MarketLayer::addHeader() {
    add(ui::picture("market/board.png").at(ui::kCenter));
    add(ui::picture("market/banner.png").at(480, 612).z(1));
    // Hands the label back through the reference, because selectTab later scales the label apart
    // from its box.
    const auto tab = [this](const std::string& key, float x, Ref<Label>& label) {
        auto box = add(ui::checkBox("market/tab_tap.png", "market/tab.png").at(x, 520).z(1));
        const Size size = box->getContentSize();
        label = box->add(ui::label(ui::text(key), 24).color(ui::kTitleBrown).at(size.width / 2, size.height / 2).z(2));
        return box;
    };
    newsTab_ = tab("newssale", 40, newsLabel_);
    newsTab_->addHandler(ControlEvent::TouchUpInside, [this] { tabNewsTouchUpInsideAction(); });
    marketTab_ = tab("market", 250, marketLabel_);
    marketTab_->addHandler(ControlEvent::TouchUpInside, [this] { tabMarketTouchUpInsideAction(); });
    ownerAvatar_ = add(ui::make<QNAvatarFriend>().scale(0.8F).at(486, kHeaderRow - 8).z(1));
    add(ui::button("market/home.png").at(596, kHeaderRow).z(1).onTap(this, &MarketLayer::goHome));
    auto badge = add(ui::picture("UI/horselvl.png").at(664, kHeaderRow + 10).z(1));
    const Size badgeSize = badge->getContentSize();
    // Level and experience are read once here, while the KEN beside them is drawn again by showKen
    // whenever it changes.
    badge->add(ui::label(std::to_string(me().level), 20)
                   .color(ui::kBodyNavy)
                   .at(badgeSize.width * 0.66F, badgeSize.height / 2));
    auto bar = add(ui::place(KVControlProgressBar::create("UI/Hexpbase.png", "UI/Hexpwide.png"))
                       .scale(0.5F)
                       .at(664, kHeaderRow - 22)
                       .z(1));
    bar->setValue(me().levelProgress());
    add(ui::picture("UI/ken.png").at(722, kHeaderRow).z(1));
    kenLabel_ = add(ui::label("", 26).color(ui::kBodyNavy).anchor(0, 0.5F).at(744, kHeaderRow).z(1));
    add(ui::button("UI/Ken_add.png").at(870, kHeaderRow).z(1).onTap(this, &MarketLayer::addKenTouchUpInsideAction));
    add(ui::closeButton().anchor(1, 1).at(948, 628).z(2).onTap(this, &MarketLayer::closeTouchUpInsideAction));
    showKen();
}

void MarketLayer::addGrids() {
    const auto grid = [this](int tag, Size size, Point place) {
        auto view = KVGridView::create(this, size);
        view->setDirection(ScrollDirection::Vertical);
        view->setVerticalFillOrder(FillOrder::TopDown);
        view->setDelegate(this);
        // The tag has to be set before reloadData, because the data source methods choose their
        // list by it.
        view->setTag(tag);
        view->reloadData();
        return add(ui::place(view).at(place).z(1));
    };
    advertisedGrid_ = grid(kAdvertisedGrid, kGridSize, kGridPlace);
    // Lies exactly over the advertised grid, so only one of the two may be visible at a time.
    shopGrid_ = grid(kShopGrid, kGridSize, kGridPlace);
    shopGrid_->setVisible(false);
    friendsGrid_ = grid(kFriendsGrid, kFriendsSize, kFriendsPlace);
    // The dialog starts on the news tab; the answer to goHome's requests then moves it to the
    // market tab.
    selectTab(false);
}

void MarketLayer::showOwner(int avatar, const std::string& name) {
    ownerAvatar_->setUserInfo(avatar, subString(name, kShownOwnerName));
}

void MarketLayer::showKen() {
    kenLabel_->setString(kenText(me().getKen()));
}

// Sets both boxes and both grids from one flag, so one tab is on and the other off even when the
// chosen tab is tapped again.
void MarketLayer::selectTab(bool market) {
    marketTab_->setIsChecked(market);
    newsTab_->setIsChecked(!market);
    advertisedGrid_->setVisible(!market);
    shopGrid_->setVisible(market);
    marketLabel_->setScale(market ? 1.2F : 1.0F);
    newsLabel_->setScale(market ? 1.0F : 1.2F);
}

void MarketLayer::tabNewsTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(false);
}

void MarketLayer::tabMarketTouchUpInsideAction() {
    ui::playButtonSound();
    selectTab(true);
}

void MarketLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void MarketLayer::addKenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void MarketLayer::askShop(int ownerId) {
    sendRequest(QNMarketMessageFactory::getHorseInShopMessage(ownerId));
    sendRequest(QNMarketMessageFactory::getFameInShopMessage(ownerId));
    sendRequest(QNMarketMessageFactory::getFarmInShopMessage(ownerId));
    sendRequest(QNMarketMessageFactory::getWeaponInShopMessage(ownerId));
}

// Asks for a single kind after a change to it, where askShop sends four requests. It uses the
// owner shown at the time of the call, which may be later than the tap if a popup came between.
void MarketLayer::askShopOf(Kind kind) {
    switch (kind) {
        case Kind::Horse: return sendRequest(QNMarketMessageFactory::getHorseInShopMessage(ownerId_));
        case Kind::Fame: return sendRequest(QNMarketMessageFactory::getFameInShopMessage(ownerId_));
        case Kind::Goods: return sendRequest(QNMarketMessageFactory::getFarmInShopMessage(ownerId_));
        case Kind::Weapon: return sendRequest(QNMarketMessageFactory::getWeaponInShopMessage(ownerId_));
    }
}

void MarketLayer::goHome() {
    ownerId_ = me().getUserId();
    showOwner(me().getAvatar(), me().getFullname());
    askShop(ownerId_);
    // Drops the highlight of a visited friend, since cellAtIndex compares the ids with ownerId_
    // anew.
    if (friendsGrid_) friendsGrid_->reloadData();
}

void MarketLayer::goFriend(int userId) {
    const auto player = findFriend(userId);
    // A shop that is already shown is not asked for again, and a user who is not a friend is
    // ignored.
    if (userId == ownerId_ || !player) return;
    ownerId_ = userId;
    showOwner(player->getAvatar(), player->getUserName());
    askShop(ownerId_);
    showWaiting();
    friendsGrid_->reloadData();
}

void MarketLayer::notEnoughKenPopup() {
    // Takes away an earlier popup with this tag, so repeated taps do not stack several.
    removeChildByTag(TAG_POPUP_NOT_ENOUGH_KEN);
    const auto popup = Popup::createMessage(*this, TAG_POPUP_NOT_ENOUGH_KEN, ui::text("notenoughken"));
    popup->addButtonYesAndNo([this] { routes::openTopUp(*this); });
}

// Rebuilds the whole list even if only one kind has changed, because the four kinds lie in one
// vector. Their order matters to offerAt, which returns the first match: a horse comes before
// fame, goods and weapons at the same position.
void MarketLayer::readShop() {
    auto* market = QNMarketManager::getInstance();
    shopOffers_.clear();
    horseEnd_ = append(shopOffers_, market->gethorseInShopList());
    fameEnd_ = append(shopOffers_, market->getFameInShopList());
    append(shopOffers_, market->getFarmInShopList());
    append(shopOffers_, market->getWeaponInShopList());
}

void MarketLayer::readAdvertised() {
    auto* market = QNMarketManager::getInstance();
    advertisedOffers_.clear();
    advertisedHorseEnd_ = append(advertisedOffers_, market->getHorseInAdvertisementList());
    advertisedFameEnd_ = append(advertisedOffers_, market->getFameInAdvertisementList());
    append(advertisedOffers_, market->getFarmInAdvertisementList());
    append(advertisedOffers_, market->getWeaponInAdvertisementList());
}

void MarketLayer::onProcessReceive(const SceneEvent& event) {
    // Comes under the Profile command, so it has to be handled before the filter for GameHall
    // below.
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        QNSetting::getInstance()->playEffect("sound/ken.ogg");
        return showKen();
    }
    if (!event.is(MessageCommand::GameHall)) return;
    const int code = event.getSubcommand();
    // A subcommand joins a kind and an operation in one code, so testing for an operation means
    // trying the four kinds.
    const auto is = [code](MarketSubcommand operation) {
        for (const auto kind :
             {MarketGoodsKind::Horse, MarketGoodsKind::Fame, MarketGoodsKind::Farm, MarketGoodsKind::Weapon}) {
            if (code == marketCode(kind, operation)) return true;
        }
        return false;
    };
    // A horse purchase may also be answered under BuyHorse, a subcommand outside the market codes.
    const bool bought = is(MarketSubcommand::Buy) || event.is(MessageCommand::GameHall, HallSubcommand::BuyHorse);
    if (is(MarketSubcommand::GetShop)) {
        readShop();
        shopGrid_->reloadData();
        // An answer to watchSales redraws the grid but leaves the tab and the waiting sign alone.
        // With 2 such requests out, the next 2 shop replies count down to 0 and the one after them
        // opens the market tab.
        if (watchReplies_ > 0) {
            --watchReplies_;
        } else {
            selectTab(true);
            dismissWaiting();
        }
    } else if (bought || is(MarketSubcommand::TakeBack)) {
        const auto* success = event.getObject<QNBool>();
        // Only a purchase whose reply carries true is announced. The lists are read again either
        // way, and also after taking goods back.
        if (bought && success && success->getValue()) QNSetting::getInstance()->postToast(ui::text(boughtKey(code)));
        readShop();
        shopGrid_->reloadData();
        // An offer that was bought or taken back may stand among the advertised ones too, so both
        // grids are redrawn.
        readAdvertised();
        advertisedGrid_->reloadData();
    } else if (is(MarketSubcommand::ListAdvertisements)) {
        readAdvertised();
        advertisedGrid_->reloadData();
    }
}

}  // namespace tovin
