/*
 * Shows the auction's popups: lists of bids, the prizes of a closed lot and the notice of the
 * player's own wins. The first two share a frame with a KEN balance and a table that asks the
 * popup for its cells, while the notice builds its own. Cells are recycled, each keeping one view
 * that is refilled for the row at hand. Server replies come in as events, after which a popup
 * redraws from the data it holds or from the auction manager; events it does not handle itself go
 * on to the common frame, which keeps the balance current.
 */
#include "Social/Auction/AuctionPopups.h"

#include "Animation/QNAnimationBase.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Engine/Base/MainThread.h"
#include "Network/Auction/AuctionSubcommand.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Social/Auction/SelectProduct.h"
#include "Support/KenText.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kCellTag = 123;

Ken ownKen() {
    return QNProfileManager::getInstance()->getMyProfile()->getKen();
}

// Hands out a recycled cell, or makes one with its view inside, and returns that view for filling.
// The view belongs to the cell, so the caller has to keep the cell while using the reference. A
// recycled cell keeps the view it was made with, so a table should ask for the same View each
// time; the position applies just when the cell is made.
template <class View>
View& viewIn(TableView& table, Ref<TableViewCell>& cell, Point at = {}) {
    cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<View>().tag(kCellTag).at(at));
    }
    return *cell->getChildByTag<View>(kCellTag);
}

}  // namespace

// The common frame.

void AuctionPopup::addFrame(Point kenButton) {
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &AuctionPopup::closeTouchUpInsideAction));
    add(ui::button("UI/Ken_add.png").at(kenButton).z(1).onTap(this, &AuctionPopup::kenTouchUpInsideAction));
    // This label has to exist before a KenChanged event reaches onProcessReceive, so popups call
    // addFrame as they enter.
    kenLabel_ = add(ui::label(kenText(ownKen()), 30).color(ui::kBodyNavy).anchor(0, 0.5).at(kenButton + Point{30, 0}));
}

Ref<KVGridView> AuctionPopup::addTable(Size size, Point at) {
    table_ = add(ui::place(KVGridView::create(this, size)).at(at).tag(kTableTag));
    table_->setDirection(ScrollDirection::Vertical);
    table_->setVerticalFillOrder(FillOrder::TopDown);
    table_->setDelegate(this);
    // Loading comes after direction, fill order and delegate are set. It asks the popup for its
    // rows, so the data behind them must be in a valid state by now, even if empty.
    table_->reloadData();
    return table_;
}

void AuctionPopup::redrawVisible() {
    // Both ends are included. Rows outside this range are filled from current data when they
    // scroll into view.
    for (int index = table_->getStartIdx(); index <= table_->getEndIdx(); ++index) table_->updateCellAtIndex(index);
}

void AuctionPopup::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void AuctionPopup::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void AuctionPopup::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) kenLabel_->setString(kenText(ownKen()));
}

// The bid log and the bid result.

template <class Row, class Title, class Bid>
void BidListPopup<Row, Title, Bid>::onEnter() {
    AuctionPopup::onEnter();
    addFrame({300, 80});
    add(ui::label(ui::text("bidlog"), 30).color(ui::kBodyNavy).at(480, 550));
    add(ui::make<Title>().at(160, 430));
    addTable({600, 250}, {160, 180});
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    add(ui::make<QNAvatarFriend>().at(200, 80))->setUserInfo(me->getAvatar(), me->getFullname());
}

template <class Row, class Title, class Bid>
Size BidListPopup<Row, Title, Bid>::cellSize(TableView& /*table*/, int /*index*/) {
    return Row::kSize;
}

template <class Row, class Title, class Bid>
Ref<TableViewCell> BidListPopup<Row, Title, Bid>::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell;
    viewIn<Row>(table, cell).setAuctionAction(bids_[static_cast<std::size_t>(index)].get());
    return cell;
}

// The template's bodies are in this source file, so each combination used elsewhere needs its
// instantiation here, or the program will not link.
template class BidListPopup<BidLogItem, BidLogTitle, QNUserAuctionAction>;
template class BidListPopup<KVPlaceResultItem, KVPlaceResultTitle, QNAuctionActionDetail>;

void BidLog::onProcessReceive(const SceneEvent& event) {
    // The visible rows are filled again from the same bid objects, so a bid whose rank has become
    // known shows it in place of the button.
    if (event.is(MessageCommand::Auction, AuctionSubcommand::BidNumbers)) return redrawVisible();
    AuctionPopup::onProcessReceive(event);
}

// The prizes of a closed lot.

void DetailPrizePopup::onEnter() {
    AuctionPopup::onEnter();
    addFrame({460, 510});
    auto& auction = *QNAuctionManager::getInstance();
    const auto winner = add(ui::make<KVWinner>().at(500, 300));
    // Without a known win the card stays blank but is still there.
    if (const auto won = auction.getProductWon(productId_)) winner->setWinnerInfo(won.get());

    add(ui::label(ui::text("price"), 20).color(ui::kBodyNavy).anchor(0, 0.5).at(530, 260));
    amount_ = add(ui::label("", 30).color(ui::kBodyNavy).anchor(0, 0.5).at(600, 260));
    add(ui::label(ui::text("date"), 20).color(ui::kBodyNavy).anchor(0, 0.5).at(530, 230));
    date_ = add(ui::label("", 20).color(ui::kBodyNavy).anchor(0, 0.5).at(600, 230));
    // The verify text and its button are made in either case and hidden for a lot that the player
    // did not win.
    const bool mine = auction.isMyPrize(productId_);
    add(ui::label(ui::text("verify"), 20).color(ui::kBodyNavy).anchor(0, 0.5).at(530, 180).visible(mine));
    add(ui::button("UI/okbtn.png")
            .at(660, 180)
            .visible(mine)
            .onTap(this, &DetailPrizePopup::confirmTouchUpInsideAction));
    addTable({350, 300}, {160, 150});
    // Comes last because showDetail writes to the table and both labels. With no detail at hand,
    // they stay empty until a PrizeDetail event brings one.
    if (const auto detail = auction.getWinnerDetail(productId_)) showDetail(*detail);
}

// The reply has been filed under the lot that it answers, which may be another popup's.
void DetailPrizePopup::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::Auction, AuctionSubcommand::PrizeDetail))
        return AuctionPopup::onProcessReceive(event);
    if (const auto detail = QNAuctionManager::getInstance()->findWinnerDetail(productId_)) showDetail(*detail);
}

void DetailPrizePopup::showDetail(const QNAuctionPrizeDetail& detail) {
    // The cells index into prizes_, so the table is reloaded straight after the list is replaced.
    // Without a primary prize the amount and date keep their texts.
    prizes_ = detail.getPrizes();
    table_->reloadData();
    if (const auto primary = detail.getPrimary()) {
        amount_->setString(std::to_string(primary->getAmount()));
        date_->setString(auctionDate(primary->getCreateDate()));
    }
}

void DetailPrizePopup::confirmTouchUpInsideAction() {
    PlatformHelper::getInstance()->feedback(QNProfileManager::getInstance()->getMyProfile()->getUserId());
}

Size DetailPrizePopup::cellSize(TableView& /*table*/, int /*index*/) {
    return {350, 80};
}

Ref<TableViewCell> DetailPrizePopup::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell;
    viewIn<KVRankingPrize>(table, cell).setPrize(prizes_[static_cast<std::size_t>(index)].get(), index + 1);
    return cell;
}

// The notice of new prizes.

void NotifyWin::onEnter() {
    DialogLayer::onEnter();
    // Taken before the table is made, since both its width and its cells depend on the list.
    prizes_ = QNAuctionManager::getInstance()->getMyPrizes();
    add(ui::picture("UI/loginpanel.png").at(ui::kCenter));
    add(ui::label(ui::text("congrats"), 30).color(ui::kTitleBrown).at(480, 480));
    add(ui::closeButton().anchor(1, 1).at(730, 520).z(1).onTap(this, &NotifyWin::closeTouchUpInsideAction));
    add(ui::button("UI/okbtn.png").anchor(0.5, 0).at(480, 170).z(1).onTap(this, &NotifyWin::okTouchUpInsideAction));
    add(ui::animation("luckywheel/stars.json", "luckywheel/stars.atlas").at(480, 320).z(3).playing("stars"));
    // A card is 240 wide: one fits the 250 view, while the 450 view shows most of two and scrolls
    // to the rest.
    const bool one = prizes_.size() <= 1;
    const auto table = add(ui::place(KVGridView::create(this, one ? Size{250, 250} : Size{450, 250}))
                               .at(one ? Point{370, 220} : Point{270, 220})
                               .tag(1));
    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    QNSetting::getInstance()->playEffect("sound/win.mp3");
}

void NotifyWin::closeTouchUpInsideAction() {
    // Set before the removal, because leaving the scene runs onExit, which reads it.
    answered_ = true;
    removeFromParent();
}

// Left unanswered with a start-up screen: the screen after it shows it again once it runs.
void NotifyWin::onExit() {
    DialogLayer::onExit();
    MainScene* scene = MainScene::running();
    // The notice comes back just when it left unanswered as a direct child of the running scene,
    // and that scene is the loading or login one.
    if (answered_ || !scene || getParent() != scene) return;
    if (scene->getSceneID() != SceneId::Loading && scene->getSceneID() != SceneId::Login) return;
    // Posted for later, as the start-up scene is still the running one here. The function captures
    // nothing, so it does not depend on this popup still existing, and it does nothing if no scene
    // runs by then.
    MainThread::post([] {
        if (MainScene* next = MainScene::running()) routes::openAuctionPrizes(*next);
    });
}

void NotifyWin::okTouchUpInsideAction() {
    // Marked before the list's scene is shown, so that onExit does not bring the notice back.
    answered_ = true;
    const auto list = makeRef<SelectProduct>();
    list->setlectWon();
    list->showScene();
}

Size NotifyWin::cellSize(TableView& /*table*/, int /*index*/) {
    return KVMyWinner::kSize;
}

Ref<TableViewCell> NotifyWin::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell;
    // The card's plank is centred 10 below the card's origin; the offset of 25 lifts that centre
    // to 15 above the bottom of the cell.
    viewIn<KVMyWinner>(table, cell, {5, 25}).setWinnerInfo(prizes_[static_cast<std::size_t>(index)].get());
    return cell;
}

}  // namespace tovin
