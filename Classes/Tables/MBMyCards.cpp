/*
 * Lays a hand out in three rows and turns touches into a new order. The order lives in cards_,
 * while the views hang under container_ and are found by card id, and a view's highlight marks it
 * as picked. A touch first picks cards while it stays low over the hand; once it has reached the
 * band's top it moves the picked cards, reordering during the drag or swapping two cards on
 * release. After a change of order the views are put back by refreshPositionCards, and
 * ValueChanged tells the owner that the order differs.
 */
#include "Tables/MBMyCards.h"

#include <algorithm>

#include "Screen/Ui.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// Where dealt cards start, in the container's coordinates; 480 is half of the default width of
// 960.
constexpr Point kDealer{480, 320};
// The places at which the middle and the last row begin, so the rows are 0 to 2, 3 to 7 and 8 to
// 12. kRows spells out the same limits for the row names, and both must change together.
constexpr int kFirstRow = 3;
constexpr int kLastRow = 8;
// Added to the finger's vertical travel while cards are dragged: 30 up from the start gives an
// offset of 130.
constexpr float kLift = 100;
// Height given to the card that a release would swap with the dragged one.
constexpr float kPartnerLift = 20;
// A row's name stands over the middle of its row, low enough to keep clear of the seats beside the hand.
constexpr float kRowNameFoot = 142;
constexpr Size kRowNameSize{150, 36};
constexpr std::array<std::pair<int, int>, 3> kRows{{{0, 2}, {3, 7}, {8, 12}}};
constexpr Color kRowNameColor{255, 255, 255};

// The step from one card to the next: the gaps before the middle and the last row count as cards, and the last card
// ends at the hand's right edge.
int stepFor(int count, float width) {
    // With 13 cards the last one stands 14 steps from the left, 12 for the cards before it and 2
    // for the gaps, hence count + 1. Dropping the fraction keeps the places on whole units and
    // leaves less than 14 units unused at the right.
    return static_cast<int>(std::trunc((width - Card::kSize.width) / static_cast<float>(count + 1)));
}

int rowOf(int place) {
    return place < kFirstRow ? 0 : place < kLastRow ? 1 : 2;
}

}  // namespace

Ref<MBMyCards> MBMyCards::create(float width) {
    auto hand = makeRef<MBMyCards>();
    const Size size{width, kSize.height};
    hand->setContentSize(size);
    hand->setTouchEnabled(true);
    // The cards get a node of their own, so that removeAllChildren on it clears them and leaves
    // the row names alone.
    hand->container_ = hand->add(ui::make<Node>().anchor(0, 0).size(size));
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const auto [first, last] = kRows[row];
        // Halfway between the left edge of the row's first card and the right edge of its last.
        // The names are placed once, for a full hand of 13.
        const float middle = (xAt(first, 13, width) + xAt(last, 13, width) + Card::kSize.width) / 2;
        auto& name = hand->rowNames_[row];
        name =
            hand->add(ui::place(QNLabelBG::create("UI/chatbox.png")).anchor(0.5F, 0).at(middle, kRowNameFoot).z(200));
        name->setSize(kRowNameSize);
        name->setTextColor(kRowNameColor);
        name->setAutoHide(true);
    }
    return hand;
}

// One empty slot stands before the middle row and one before the last.
float MBMyCards::xAt(int place, int count, float width) {
    int step = stepFor(count, width);
    float x = 0;
    // On a wide hand the cards would drift apart, so the step is capped at one card's width and
    // the whole is centred: 13 cards and 2 gaps take 15 card widths.
    if (step > static_cast<int>(Card::kSize.width)) {
        step = static_cast<int>(Card::kSize.width);
        x = std::trunc((width - Card::kSize.width * static_cast<float>(count + 2)) / 2);
    }
    const int gaps = (place >= kFirstRow ? 1 : 0) + (place >= kLastRow ? 1 : 0);
    return x + static_cast<float>((place + gaps) * step);
}

// Replaces the whole hand; null leaves it empty. The list must not be the one getCards returns,
// because cards_ is emptied before the list is read. The copies matter since hoanvi later rewrites
// card ids in place.
void MBMyCards::addCards(const List<MBCard>* cards, bool animate) {
    cards_.clear();
    views_.clear();
    container_->removeAllChildren();
    for (const auto& name : rowNames_) name->setVisible(true);
    if (!cards) return;
    for (const auto& card : *cards) cards_.push_back(makeRef<MBCard>(*card));
    renumber();
    const int n = static_cast<int>(cards_.size());
    for (int i = 0; i < n; ++i) {
        const CardId id = cards_[static_cast<std::size_t>(i)]->getCardId();
        // The id as tag is how viewOf finds the view again, so an id may occur only once in a
        // hand. The rising z lets each card cover the one to its left.
        const auto view = container_->add(ui::place(MBCardUI::create(id, true)).anchor(0, 0).tag(id).z(i + 1));
        views_.push_back(view);
        const Point place{xOf(i, n), 0};
        if (!animate) {
            view->setPosition(place);
            continue;
        }
        view->setPosition(kDealer);
        // Cards leave the dealer 0.1 seconds apart: the thirteenth starts after 1.2 seconds and
        // lands at 1.3.
        view->runAction(act::sequence(act::delay(static_cast<float>(i) * 0.1F), act::moveTo(0.1F, place),
                                      act::call([this] { callbackCard(); })));
        const auto glow = container_->add(ui::picture("card/glow.png").at(-50, 70).z(100));
        glow->runAction(act::sequence(act::delay(1.2F), act::moveTo(1.3F, {1000, 70})));
    }
    for (const auto& name : rowNames_) {
        // After an animated deal the names vanish at 1.2 seconds and return at 2.4; without
        // animation they vanish at once and return after 1.2.
        const float wait = animate ? 1.2F : 0;
        name->runAction(act::sequence(act::delay(wait), act::fadeOut(0), act::delay(1.2F), act::fadeIn(0)));
    }
}

void MBMyCards::removeAllCards() {
    cards_.clear();
    views_.clear();
    container_->removeAllChildren();
    for (const auto& name : rowNames_) name->setVisible(false);
}

// An unknown type gives an empty string, which showChi takes as nothing to show.
std::string MBMyCards::chiName(int type) {
    static const std::map<int, std::string> kNames{
        {1, "mauthau"},  {2, "dach"},      {3, "thu"},        {4, "xamchi"},       {5, "sanh"},
        {6, "thung"},    {7, "culu"},      {8, "tuqui"},      {9, "thungphasanh"}, {102, "saudoi"},
        {103, "basanh"}, {104, "bathung"}, {105, "baxamchi"}, {106, "sanhrong"},   {107, "mbthungphasanh"}};
    if (type == -1) return ui::text("binhlung") + " ";
    const auto name = kNames.find(type);
    return name == kNames.end() ? "" : ui::text(name->second);
}

void MBMyCards::showChi(int type, int row) {
    const std::string text = chiName(type);
    if (text.empty()) return;
    // Any row but the first two names the last.
    rowNames_[row == 0 || row == 1 ? static_cast<std::size_t>(row) : 2]->show(text);
}

// Puts each view where cards_ says it belongs. Running actions are stopped first, or a deal still
// under way would carry the card on to its old place.
void MBMyCards::refreshPositionCards() {
    const int n = static_cast<int>(cards_.size());
    for (int i = 0; i < n; ++i) {
        if (MBCardUI* view = viewOf(cards_[static_cast<std::size_t>(i)]->getCardId())) {
            view->stopAllActions();
            view->setPosition({xOf(i, n), 0});
            view->setZOrder(i + 1);
        }
    }
}

void MBMyCards::callbackCard() {
    QNSetting::getInstance()->playEffect("sound/desk_new_card.mp3");
}

// What the server is sent is the order shown.
void MBMyCards::renumber() {
    for (std::size_t place = 0; place < cards_.size(); ++place) cards_[place]->setCardPosition(static_cast<int>(place));
}

MBCardUI* MBMyCards::viewOf(CardId card) const {
    return container_->getChildByTag<MBCardUI>(card);
}

int MBMyCards::placeOf(CardId card) const {
    const auto found = std::ranges::find(cards_, card, &MBCard::getCardId);
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

// Takes x within the hand and compares it with where the views stand now. Only one step of each
// card counts, so the empty slot between two rows gives -1, and so does a picked card, which can't
// be its own target.
CardId MBMyCards::getCardidWithPos(float x) const {
    const auto step = static_cast<float>(stepFor(static_cast<int>(cards_.size()), getContentSize().width));
    for (const auto& card : cards_) {
        const MBCardUI* view = viewOf(card->getCardId());
        if (!view || x < view->getPosition().x || x > view->getPosition().x + step) continue;
        return view->getHighLight() ? -1 : card->getCardId();
    }
    return -1;
}

// Gives the picked card's id when exactly one is picked, and -1 for none as well as for several.
CardId MBMyCards::multiSelect() const {
    CardId only = -1;
    for (const auto& view : views_) {
        if (!view->getHighLight()) continue;
        if (only != -1) return -1;
        only = view->getTag();
    }
    return only;
}

// Tells whether both cards lie in the same row: places 3 and 7 do, 2 and 3 don't. A card that is
// not in the hand gives false.
bool MBMyCards::cungchi(CardId a, CardId b) const {
    const int first = placeOf(a);
    const int second = placeOf(b);
    return first >= 0 && second >= 0 && rowOf(first) == rowOf(second);
}

// Moves the picked cards next to the target and keeps their own order. With A B C D E, B and D
// picked and E as target, after gives A C E B D and before gives A C B D E.
void MBMyCards::sortCards(CardId target, bool after) {
    const auto isPicked = [&](const Ref<MBCard>& card) {
        const MBCardUI* view = viewOf(card->getCardId());
        return view && view->getHighLight();
    };
    List<MBCard> moving;
    for (const auto& card : cards_) {
        if (isPicked(card)) moving.push_back(card);
    }
    List<MBCard> order;
    for (const auto& card : cards_) {
        const bool isTarget = card->getCardId() == target;
        if (!after && isTarget) order.insert(order.end(), moving.begin(), moving.end());
        if (!isPicked(card)) order.push_back(card);
        if (after && isTarget) order.insert(order.end(), moving.begin(), moving.end());
    }
    // If the target is not in the hand the picked cards were never put back, and the shorter list
    // is dropped so that no card is lost.
    if (order.size() == cards_.size()) cards_ = std::move(order);
    renumber();
}

// Swaps the ids and leaves the card objects where they are, so their positions stay right without
// renumbering. The views follow because they are looked up by id.
void MBMyCards::hoanvi(CardId a, CardId b) {
    if (a == -1 || b == -1) return;
    for (const auto& card : cards_) {
        if (card->getCardId() == a) {
            card->setCardId(b);
        } else if (card->getCardId() == b) {
            card->setCardId(a);
        }
    }
    refreshPositionCards();
}

// Touches.

Point MBMyCards::inParent(const Touch& touch) const {
    return getParent() ? getParent()->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
}

// The topmost card under the finger, which is the one whose face shows there.
bool MBMyCards::onTouchBegan(Touch& touch) {
    if (!isShown()) return false;
    const Point at = inParent(touch) - getPosition();
    for (auto card = cards_.rbegin(); card != cards_.rend(); ++card) {
        MBCardUI* view = viewOf((*card)->getCardId());
        if (!view || !view->isTouchInside(at)) continue;
        view->highLightCard();
        // Kept in the parent's coordinates, unlike the point used for the hit test, so later code
        // subtracts the hand's position where it needs hand coordinates.
        start_ = inParent(touch);
        selecting_ = true;
        return true;
    }
    return false;
}

// A card's visible part runs to where the next one of its row begins.
void MBMyCards::processSelectCard(float x) {
    const float low = std::min(std::trunc(start_.x), x) - getPosition().x;
    const float high = std::max(std::trunc(start_.x), x) - getPosition().x;
    const int n = static_cast<int>(cards_.size());
    for (int i = 0; i < n; ++i) {
        MBCardUI* view = viewOf(cards_[static_cast<std::size_t>(i)]->getCardId());
        if (!view) continue;
        const float left = view->getPosition().x;
        const bool lastOfRow = i == n - 1 || rowOf(i) != rowOf(i + 1);
        const float right = lastOfRow ? left + Card::kSize.width : xOf(i + 1, n);
        if (left <= high && right >= low) {
            view->highLightCard();
        } else {
            view->unHighLightCard(false);
        }
    }
}

void MBMyCards::moveSelectCards(Point offset) {
    for (const auto& view : views_) {
        if (view->getHighLight()) view->moveCard(offset);
    }
}

void MBMyCards::onTouchMoved(Touch& touch) {
    const Point at = inParent(touch);
    if (selecting_ && at.y < bandTop()) return processSelectCard(at.x);
    // The finger has reached the band's top, and dragging starts from here. Selecting doesn't
    // resume when it comes down again; that is what lets the cards be dropped among the others.
    if (selecting_) {
        start_ = at;
        selecting_ = false;
    }
    const Point lifted{at.x - start_.x, at.y - start_.y + kLift};
    if (at.y > bandTop()) return moveSelectCards(lifted);
    const CardId target = getCardidWithPos(at.x - getPosition().x);
    const CardId single = multiSelect();
    // A single card over another row only previews the swap, which waits for the release. A single
    // card within its row, or several cards over any row, reorder at once.
    if (target == -1 || (single != -1 && !cungchi(single, target))) {
        // Also lowers the partner raised by an earlier move, before a new one is raised.
        refreshPositionCards();
        moveSelectCards(lifted);
        if (MBCardUI* partner = target == -1 ? nullptr : viewOf(target)) {
            partner->setPosition({partner->getPosition().x, kPartnerLift});
        }
        return;
    }
    sortCards(target, at.x > start_.x);
    refreshPositionCards();
    sendEvent(ControlEvent::ValueChanged);
    moveSelectCards({0, at.y - start_.y + kLift});
    // The next direction is measured from this reorder, not from the start of the drag; the height
    // still counts from the start.
    start_.x = at.x;
}

void MBMyCards::onTouchEnded(Touch& touch) {
    const Point at = inParent(touch);
    if (!selecting_) {
        if (at.y <= bandTop()) {
            const CardId target = getCardidWithPos(at.x - getPosition().x);
            const CardId single = multiSelect();
            if (target == -1 || (single != -1 && !cungchi(single, target))) {
                // A swap changes the rows as a reorder does, and the player must be able to save it.
                if (target != -1 && single != -1) {
                    hoanvi(target, single);
                    sendEvent(ControlEvent::ValueChanged);
                }
            } else {
                sortCards(target, at.x > start_.x);
            }
        } else {
            fire();
        }
    }
    // Highlights go last, since multiSelect and sortCards read them to know what was dragged.
    for (const auto& view : views_) {
        if (view->getHighLight()) view->unHighLightCard(true);
    }
    refreshPositionCards();
    selecting_ = false;
}

void MBMyCards::fire() {
    if (!delegate_) return;
    List<TLMNCard> cards;
    for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
        auto card = makeRef<TLMNCard>();
        card->setCardId((*view)->getTag());
        cards.push_back(std::move(card));
    }
    delegate_->onFireCards(cards);
}

}  // namespace tovin
