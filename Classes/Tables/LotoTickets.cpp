/*
 * Builds the numbered balls, the sixteen-ball ticket that the player marks, and the small view
 * that shows marks as stars. A touch ending on a ball marks it only if the room manager has that
 * number; the ticket then sends the place and shows its claim button once a line of four is full.
 * Places run down each column from the top left, and balls, lines, requests and stars all share
 * that numbering. For a result, the open and win parts have to be added first, then the winning
 * places lit, and only then the other balls greyed.
 */
#include "Tables/LotoTickets.h"

#include <array>

#include "Network/MiniGames/Bingo/BingoGameMessageFactory.h"
#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Screen/Ui.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// The picture is picked with random_number(0, 4), so those bounds have to change together with
// this list.
constexpr std::array<const char*, 5> kBalls{"loto/donut1.png", "loto/donut2.png", "loto/grape.png",
                                            "loto/milkcandy.png", "loto/strawberry.png"};
constexpr Point kMiddle{36, 36};
constexpr Color kGreyed{80, 80, 80};
// One more than the ball's 71, which leaves a gap of 1 between neighbours, so a touch cannot fall
// on two balls.
constexpr float kStep = 72;
constexpr float kMargin = 9;
constexpr float kShownFor = 5;

ActionPtr pop() {
    return act::sequence(act::scaleTo(0.1F, 1.2F), act::scaleTo(0.1F, 1));
}

// The four columns, the four rows and the two diagonals.
constexpr std::array<std::array<int, 4>, 10> kLines{{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14, 15},
    {0, 4, 8, 12},
    {1, 5, 9, 13},
    {2, 6, 10, 14},
    {3, 7, 11, 15},
    {0, 5, 10, 15},
    {3, 6, 9, 12},
}};

}  // namespace

Ref<Bi> Bi::create(int number) {
    auto ball = makeRef<Bi>();
    ball->setContentSize(kSize);
    ball->picture_ = ball->add(ui::picture(kBalls[static_cast<std::size_t>(random_number(0, 4))]).at(kMiddle).z(2));
    ball->label_ = ball->add(ui::bitmapLabel("", "fonts/minidigit", 100).at(36, 40).z(3));
    ball->setNum(number);
    return ball;
}

// Makes a used ball fresh again: it undoes the turn and fade of select(), the grey of hide() and
// the ring of win(). The mark is lost too, so setSelect() has to come after this call.
void Bi::setNum(int number) {
    num_ = number;
    select_ = false;
    for (Node* part : {static_cast<Node*>(picture_.get()), static_cast<Node*>(label_.get())}) {
        part->stopAllActions();
        part->setTint(kWhite);
        // select() leaves both parts mirrored at a horizontal scale of -1.
        part->setScaleX(1);
        part->setOpacity(255);
    }
    if (openMark_) {
        openMark_->stopAllActions();
        openMark_->setTint(kWhite);
        openMark_->setScale(1);
        openMark_->setVisible(false);
    }
    label_->setString(number < 0 ? "" : std::to_string(number));
    // A ring left visible would make hide() take this ball for a winning one.
    if (ring_) ring_->setVisible(false);
}

// Gives the same small bounce and false for a ball already marked and for a number not called, so
// a caller cannot tell the two apart.
bool Bi::select() {
    if (select_ || !BingoGameRoomManager::getInstance()->hasNum(num_)) {
        runAction(act::sequence(act::scaleTo(0.2F, 1.1F), act::scaleTo(0.2F, 1)));
        return false;
    }
    QNSetting::getInstance()->playEffect("sound/win.mp3");
    select_ = true;
    if (openMark_) {
        openMark_->setVisible(true);
        // Starting mirrored, the mark turns to face front while the picture and number turn away
        // and vanish.
        openMark_->setScaleX(-1);
        openMark_->runAction(act::sequence(pop(), act::scaleTo(0.3F, 1)));
    }
    picture_->setScaleX(1);
    picture_->runAction(act::sequence(pop(), act::scaleTo(0.2F, -1, 1), act::fadeOut(0)));
    label_->runAction(act::sequence(pop(), act::scaleTo(0.2F, -1, 1), act::fadeOut(0), act::delay(10)));
    if (stars_) {
        stars_->setVisible(true);
        stars_->setAction("stars", false);
    }
    return true;
}

// Brings back the picture and number that select() turned and faded out. The mark in select_ is
// neither needed nor changed.
void Bi::win() {
    for (Node* part : {static_cast<Node*>(picture_.get()), static_cast<Node*>(label_.get())}) {
        part->setScaleX(1);
        part->runAction(act::sequence(act::delay(0), act::fadeIn(0), pop()));
    }
    if (!ring_) return;
    ring_->runAction(act::sequence(act::fadeOut(0), act::delay(0), act::fadeIn(0)));
    ring_->setVisible(true);
    ring_->setAction("animation", true);
}

// The visible ring is what exempts a winning ball, so win() has to run before this, and
// addAnimWin() before win().
void Bi::hide() {
    if (ring_ && ring_->isVisible()) return;
    label_->setTint(kGreyed);
    picture_->setTint(kGreyed);
    if (openMark_) openMark_->setTint(kGreyed);
}

void Bi::addAnimOpen() {
    if (openMark_) return;
    openMark_ = add(ui::picture("loto/true.png").at(kMiddle).z(2).hidden());
    stars_ = add(ui::animation("luckywheel/stars.json", "luckywheel/stars.atlas").at(kMiddle).z(3).hidden());
}

void Bi::addAnimWin() {
    if (ring_) return;
    ring_ = add(ui::animation("loto/ring.json", "loto/ring.atlas").at(kMiddle).scale(0.5F).z(3).hidden());
}

Ref<Ticket> Ticket::create() {
    auto ticket = makeRef<Ticket>();
    ticket->setContentSize({288, 288});
    ticket->add(ui::picture("loto/panel.png").at(144, 144));
    for (int place = 0; place < kPlaces; ++place) {
        // Place 6 is column 1 (6 / 4), third from the top (6 % 4 = 2), so it lies at x = 72 + 9 =
        // 81 and y = (3 - 2) * 72 + 9 = 81.
        const Point at{static_cast<float>(place / 4) * kStep + kMargin,
                       static_cast<float>(3 - place % 4) * kStep + kMargin};
        ticket->balls_.push_back(ticket->add(ui::place(Bi::create(0)).anchor(0, 0).at(at)));
    }
    // The handler holds a plain pointer because the button is a child of the ticket; a Ref would
    // make the two keep each other alive.
    ticket->bingo_ = ticket->add(ui::button("card/Bigredbtn.png")
                                     .pressed("card/Bigredbtn_tap.png")
                                     .title(ui::label(ui::text("bingo"), 18))
                                     .titleAnchor(0.5F, 0.3F)
                                     .at(145, -40)
                                     .z(5)
                                     .hidden()
                                     .onTap([ticket = ticket.get()] { ticket->bingoTouchUpInsideAction(); }));
    ticket->setTouchable(true);
    return ticket;
}

// Hides the claim button because setNum() clears the marks it stood for. Numbers past the
// sixteenth are ignored.
void Ticket::addItem(const std::vector<int>& numbers) {
    bingo_->setVisible(false);
    for (std::size_t place = 0; place < numbers.size() && place < balls_.size(); ++place)
        balls_[place]->setNum(numbers[place]);
}

void Ticket::addBiOpen() {
    for (const auto& ball : balls_) ball->addAnimOpen();
}

void Ticket::addBiWin() {
    for (const auto& ball : balls_) ball->addAnimWin();
}

void Ticket::disableNotWin() {
    for (const auto& ball : balls_) ball->hide();
}

// Places outside the ticket are ignored.
void Ticket::BiWin(int place) {
    if (place >= 0 && place < kPlaces) balls_[static_cast<std::size_t>(place)]->win();
}

// Looks at the local marks only; one full line out of the ten is enough.
bool Ticket::checkBingo() const {
    return std::ranges::any_of(kLines, [&](const auto& line) {
        return std::ranges::all_of(line,
                                   [&](int place) { return balls_[static_cast<std::size_t>(place)]->getSelect(); });
    });
}

bool Ticket::onTouchBegan(Touch& touch) {
    return isShown() && getParent() && containsWorldPoint(touch.getLocation());
}

// The ball under the lifted finger counts, not the one first touched. The point is converted to
// the ticket's space because isTouchInside() compares it with a box in the parent's coordinates.
void Ticket::onTouchEnded(Touch& touch) {
    const Point at = convertToNodeSpace(touch.getLocation());
    for (int place = 0; place < kPlaces; ++place) {
        Bi& ball = *balls_[static_cast<std::size_t>(place)];
        if (!ball.isTouchInside(at)) continue;
        // True only for a fresh mark, so tapping a marked ball again sends nothing.
        if (ball.select()) {
            sendRequest(BingoGameMessageFactory::checkNumberMessage(ticketId_, place));
            if (checkBingo()) bingo_->setVisible(true);
        }
        return;
    }
}

// Sends every marked ball, not just the full line, with places[i] belonging to numbers[i]. With 0,
// 1, 2, 3 and 9 marked, five pairs go out.
void Ticket::bingoTouchUpInsideAction() {
    std::vector<int> places;
    std::vector<int> numbers;
    for (int place = 0; place < kPlaces; ++place) {
        const Bi& ball = *balls_[static_cast<std::size_t>(place)];
        if (!ball.getSelect()) continue;
        places.push_back(place);
        numbers.push_back(ball.getNum());
        QNLog::writeLog("bingo %d", place);
    }
    sendRequest(BingoGameMessageFactory::bingoCardMessage(places, numbers));
}

Ref<YourTicket> YourTicket::create() {
    auto view = makeRef<YourTicket>();
    view->setContentSize({78, 78});
    view->add(ui::picture("loto/minipanel.png").at(39, 39));
    view->stars_ = view->add(ui::make<Node>());
    view->setVisible(false);
    return view;
}

void YourTicket::addPos(int place) {
    if (place != -1) {
        // Same column order as the ticket, 20 apart: place 6 gives x = 1 * 20 + 9 = 29 and y = 69
        // - 2 * 20 = 29.
        const Point at{static_cast<float>(place / 4) * 20 + 9, 69 - static_cast<float>(place % 4) * 20};
        stars_->add(ui::picture("loto/star.png").at(at));
    }
    setVisible(true);
    // Drops the running countdown so the newest mark gets its full time: marks at 0 s and 3 s hide
    // the view at 8 s, not at 5 s.
    stopAllActions();
    runAction(act::sequence(act::delay(kShownFor), act::hide()));
}

// Only the stars go; visibility and a running countdown stay as they are.
void YourTicket::clear() {
    stars_->removeAllChildren();
}

}  // namespace tovin
