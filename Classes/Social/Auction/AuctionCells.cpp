/*
 * Builds the auction's cards and rows once, in their constructors, and fills them later through
 * setters that can be called again whenever a list reuses a cell. For that reason the setters
 * overwrite or reset what the previous item left behind, and a null item leaves the cell as it
 * was. Pictures and avatars may arrive after the call that asked for them, so they go through a
 * picture slot or a check against the avatar now wanted. The free functions at the top turn
 * addresses and times into what the cells show.
 */
#include "Social/Auction/AuctionCells.h"

#include <ctime>

#include "CustomControl/QNAvatarFriend.h"
#include "CustomControl/RemotePicture.h"
#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Screen/Ui.h"
#include "Social/LuckyBall/DeviceClock.h"
#include "Support/KenText.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr const char* kDigits = "fonts/minidigit";
// In seconds, like the times that productCountdown and auctionDate take.
constexpr std::int64_t kDay = 86'400;

// The point is captured by copy, so the returned function stays valid after this call has ended.
PictureSlot::Place centredAt(Point at) {
    return [at](Sprite& sprite) { sprite.setPosition(at); };
}

void showProductPicture(Node& cell, PictureSlot& slot, const std::string& imagePro, Point at) {
    const std::string url = productPictureURL(imagePro);
    // Clearing matters on a reused card, which would otherwise keep the picture of the lot it
    // showed before.
    if (url.empty()) return slot.clear();
    slot.show(cell, url, "auction", centredAt(at));
}

// Pictures that other screens share come in their own sizes, so each is fitted to its place here.
void fitTo(Node& picture, Size size) {
    const Size own = picture.getContentSize();
    // An empty picture is left unscaled, which avoids a division by zero. Otherwise the axes are
    // scaled separately, so proportions may change: a 200 by 100 picture fitted to 40 by 40 gets
    // scales of 0.2 and 0.4.
    if (own.width <= 0 || own.height <= 0) return;
    picture.setScaleX(size.width / own.width);
    picture.setScaleY(size.height / own.height);
}

ui::Builder<Sprite> fitted(const std::string& file, Size size) {
    auto picture = ui::picture(file);
    fitTo(*picture.node(), size);
    return picture;
}

// What a text written on a plank may take of its width.
constexpr float kPlankText = 170;

// The height given is the plank's middle; the circle stands 10 above it. The circle is added
// first, so the plank is drawn over it.
void addPlinth(Node& cell, float y) {
    cell.add(fitted("market/item_circle.png", {200, 64}).at(120, y + 10));
    cell.add(fitted("market/plank.png", {190, 40}).at(120, y));
}

// A row's plate, a little lower than the row.
ui::Builder<Sprite> rowPlate(const std::string& file, Size row) {
    return fitted(file, {row.width, row.height * 0.8F}).at(row.width / 2, row.height / 2);
}

ui::Builder<Label> navy(float size) {
    return ui::label("", size).color(ui::kBodyNavy);
}

}  // namespace

// Returns the address unchanged for the normal size class or when it has no "/Normal/" part.
// Otherwise the first such part is swapped: ".../Normal/a.png" becomes ".../Small/a.png" on the
// mini size and ".../HD/a.png" on the remaining ones.
std::string productPictureURL(const std::string& imagePro) {
    if (!imagePro.starts_with("http://") && !imagePro.starts_with("https://")) return "";
    std::string url = imagePro;
    const int size = QNSetting::getInstance()->getSizeScreen();
    if (const auto at = url.find("/Normal/"); at != std::string::npos && size != QNSetting::kSizeNormal) {
        // The 8 is the length of "/Normal/", both slashes included.
        url.replace(at, 8, size == QNSetting::kSizeMini ? "/Small/" : "/HD/");
    }
    return url;
}

// At the very second of the beginning the target is still the beginning, so the result is "0:0:0";
// one second later it counts to the end. The parts are not padded: 90061 seconds left give 1 day
// and "1:1:1", as 90061 % 86400 is 3661.
std::string productCountdown(const QNAuctionProduct& product, std::int64_t now) {
    const std::int64_t target = now > product.getDateBegin() ? product.getDateEnd() : product.getDateBegin();
    const auto left = static_cast<int>(target - now);
    if (left < 0) return "";
    const std::string clock = fmt::format("{}:{}:{}", left % kDay / 3600, left % 3600 / 60, left % 60);
    return left >= kDay ? fmt::format("{} {} {}", left / kDay, ui::text("days"), clock) : clock;
}

// Takes seconds, so callers holding milliseconds divide first. The leading space is part of the
// result.
std::string auctionDate(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[80];
    std::strftime(text, sizeof text, " %Y-%m-%d %H:%M", &parts);
    return text;
}

// Lot cards.

KVProduct::KVProduct() {
    setContentSize(kSize);
    addPlinth(*this, 10);
    name_ = add(navy(20).at(120, 160));
    // On the middle of the plank, and large enough to read on its wood.
    countdown_ = add(ui::label("", 24).outline(ui::kTitleBrown, 2).at(120, 10).z(2));
}

// A card that is reused for another lot starts from a blank countdown, since one that has ended keeps its last.
void KVProduct::setProduct(const QNAuctionProduct* product) {
    if (!product) return;
    // The exchange stores the new id and hands back the old one, so the countdown is blanked just
    // when the lot changes and not on each refresh of the same lot.
    if (std::exchange(productId_, product->getProductID()) != product->getProductID()) countdown_->setString("");
    name_->setString(subString(langeString(product->getProductNameVN(), product->getProductName()), 25));
    // An ended lot yields an empty text, which is not written, so the card keeps the last time it
    // showed.
    if (const std::string text = productCountdown(*product, deviceSeconds()); !text.empty()) {
        countdown_->setString(text);
    }
    showProductPicture(*this, picture_, product->getImagePro(), {120, 100});
}

KVWinner::KVWinner() {
    setContentSize(kSize);
    addPlinth(*this, -10);
    name_ = add(navy(20).at(120, 150));
    badge_ = add(ui::make<QNAvatarFriend>().anchor(1, 0).at(150, 0).z(2));
}

void KVWinner::setWinnerInfo(const QNAuctionPrize* prize) {
    if (!prize) return;
    name_->setString(subString(langeString(prize->getProductNameVN(), prize->getProductName()), 25));
    // The badge is held as a plain Node; the cast is valid because the constructor puts a
    // QNAvatarFriend there. Change both together.
    static_cast<QNAvatarFriend&>(*badge_).setUserInfo(prize->getAvatar(), subString(prize->getUserName(), 10));
    showProductPicture(*this, picture_, prize->getImagePro(), {120, 60});
}

// The prize's name is written on its plank, under its picture.
KVMyWinner::KVMyWinner() {
    setContentSize(kSize);
    addPlinth(*this, -10);
    name_ = add(ui::label("", 20).outline(ui::kTitleBrown, 2).at(120, -10).z(2));
}

void KVMyWinner::setWinnerInfo(const QNMyAuctionPrize* prize) {
    if (!prize) return;
    name_->setString(subString(langeString(prize->getNameProVN(), prize->getNamePro()), 25));
    const float width = name_->getContentSize().width;
    // A name 200 wide is scaled by 170 / 200 = 0.85 to fit the plank. The scale of 1 for shorter
    // names undoes the shrinking left by an earlier, longer one.
    name_->setScale(width > kPlankText ? kPlankText / width : 1);
    showProductPicture(*this, picture_, prize->getImagePro(), {120, 60});
}

// Ranking rows.

RankedRow::RankedRow(Size size, float nameSize, float nameX, float nameY) {
    setContentSize(size);
    add(rowPlate("ranking/bgitem.png", size));
    add(ui::picture("UI/avatarframe.png").anchor(0, 0.5).at(15, size.height / 2).z(2));
    rank_ = add(ui::bitmapLabel("", kDigits).scale(0.7F).at(95, size.height / 2));
    name_ = add(navy(nameSize).anchor(0, 0.5).at(nameX, nameY));
}

// Rank and name are written on each call, but the avatar is rebuilt just when its id changes,
// which spares a new sprite and fetch on every redraw.
void RankedRow::show(int rank, int avatar, const std::string& name) {
    rank_->setString(intToString(rank));
    name_->setString(name);
    // The exchange comes first so that the new id is recorded in either case. Testing avatar_ too
    // lets a fresh row get its picture even if the id equals the initial -1.
    if (std::exchange(avatarId_, avatar) == avatar && avatar_) return;
    // Swaps in a new picture, and keeps the old one if the sprite could not be made. It is copied
    // into the fetch callback below, so it must not capture locals by reference.
    const auto place = [this](Ref<Sprite> sprite) {
        if (!sprite) return;
        if (avatar_) avatar_->removeFromParent();
        sprite->setAnchorPoint({0, 0.5F});
        sprite->setPosition({20, getContentSize().height / 2});
        sprite->setTag(1);
        avatar_ = addChild(sprite, 1);
    };
    // The default picture goes in before the fetch, so a reused row does not show the previous
    // player's face while the new one loads.
    place(Sprite::create(kDefaultAvatar));
    if (!hasOwnAvatar(avatar)) return;
    fetchAvatar(*this, avatar, [this, avatar, place](const std::string& path) {
        // The row may have moved on by now: if avatar 5 arrives after the row was given avatar 7,
        // it is dropped.
        if (avatarId_ == avatar) place(loadAvatarSprite(path));
    });
}

void KVRankingAuction::setAuctionAction(const QNAuctionAction* action, int position) {
    if (action) show(position, action->getAvatar(), subString(action->getUserName(), 15));
}

// The name sits at height 52 and the amount and KEN share a second line at 12, within a row 70
// high.
KVRankingPrize::KVRankingPrize() : RankedRow(kSize, 20, 120, 52) {
    add(navy(18).anchor(0, 0.5).at(120, 12))->setString(ui::text("price"));
    amount_ = add(navy(18).anchor(0, 0.5).at(165, 12));
    add(ui::picture("UI/kenwin.png").scale(0.5F).at(220, 12));
    ken_ = add(navy(20).anchor(0, 0.5).at(260, 12));
}

void KVRankingPrize::setPrize(const QNAuctionSecondaryPrize* prize, int position) {
    if (!prize) return;
    position_ = position;
    // The number drawn is the prize's own rank, not its position in the list.
    show(prize->getRank(), prize->getAvatar(), subString(prize->getUserName(), 30));
    amount_->setString(std::to_string(prize->getAmount()));
    ken_->setString(kenText(prize->getKen()));
}

// The bid log.

BidLogItem::BidLogItem() {
    setContentSize(kSize);
    add(rowPlate("UI/mess_circle.png", kSize));
    price_ = add(navy(30).anchor(0, 0.5).at(30, 35));
    date_ = add(navy(25).anchor(0, 0.5).at(100, 35));
    same_ = add(navy(25).anchor(0, 0.5).at(380, 35));
    // The rank and the button that asks for it share one place; setAuctionAction shows one and
    // hides the other.
    rank_ = add(ui::bitmapLabel("", kDigits).scale(0.7F).anchor(0, 0.5).at(480, 35));
    rankButton_ =
        add(ui::button("UI/okbtn.png").anchor(0, 0.5).at(480, 35).onTap(this, &BidLogItem::rankTouchUpInsideAction));
}

// Besides filling the row, keeps the three values that rankTouchUpInsideAction sends to identify
// the bid.
void BidLogItem::setAuctionAction(const QNUserAuctionAction* bid) {
    if (!bid) return;
    amount_ = static_cast<double>(bid->getAmount());
    createDate_ = bid->getCreateDate();
    productid_ = bid->getProductid();
    price_->setString(kenText(bid->getAmount()));
    // The bid's date is in milliseconds and auctionDate wants seconds. The copy in createDate_
    // stays undivided for the request.
    date_->setString(auctionDate(bid->getCreateDate() / 1000));
    // A rank below 1 counts as not yet known: rank 0 shows the button and hides both numbers,
    // while rank 3 does the reverse.
    const bool known = bid->getRank() >= 1;
    rankButton_->setVisible(!known);
    rank_->setVisible(known);
    same_->setVisible(known);
    rank_->setString(intToString(bid->getRank()));
    same_->setString(intToString(bid->getSame()));
}

void BidLogItem::rankTouchUpInsideAction() {
    sendRequest(AuctionMessageFactory::getActionNumbersMessage(productid_, amount_, createDate_));
}

KVPlaceResultItem::KVPlaceResultItem() {
    setContentSize(kSize);
    add(rowPlate("UI/mess_circle.png", kSize));
    price_ = add(navy(30).anchor(0, 0.5).at(30, 35));
    rank_ = add(ui::bitmapLabel("", kDigits).scale(0.7F).at(260, 35));
    same_ = add(navy(30).anchor(0, 0.5).at(430, 35));
    const char* medals[] = {"ranking/1st.png", "ranking/2nd.png", "ranking/3rd.png"};
    // The medals start hidden and lie above the rank's digits; setAuctionAction decides which one
    // appears.
    for (std::size_t place = 0; place < medals_.size(); ++place) {
        medals_[place] = add(fitted(medals[place], {40, 40}).at(place == 2 ? 220 : 260, 35).z(1).hidden());
    }
}

void KVPlaceResultItem::setAuctionAction(const QNAuctionActionDetail* bid) {
    if (!bid) return;
    price_->setString(kenText(bid->getAmount()));
    same_->setString(intToString(bid->getTimerAuction()));
    rank_->setString(intToString(bid->getPosition()));
    for (std::size_t place = 0; place < medals_.size(); ++place) {
        // Array places count from 0 and positions from 1, so position 2 shows medals_[1]. Position
        // 4 shows none, and medals from an earlier bid are hidden again.
        medals_[place]->setVisible(bid->getPosition() == static_cast<int>(place) + 1);
    }
}

TitleRow::TitleRow(std::initializer_list<Column> columns) {
    setContentSize({600, 70});
    add(fitted("ranking/bgitem.png", {600, 70}).at(300, 35));
    for (const Column& column : columns) {
        // The key is kept beside its label as a string of its own, so setTitle can look the texts
        // up again later, for instance after a change of language.
        keys_.emplace_back(add(ui::label("", column.size).color(ui::kTitleBrown).anchor(0, 0.5).at(column.x, 35)),
                           column.key);
    }
    setTitle();
}

void TitleRow::setTitle() {
    for (const auto& [label, key] : keys_) label->setString(ui::text(key));
}

}  // namespace tovin
