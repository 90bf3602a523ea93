/*
 * Lays out up to four hands of thirteen cards and replays how pairs of them compare. compare()
 * deals the hands and starts a chain: compareChi() shows one step and schedules callbackChi(),
 * which picks the next step or the next result, until endReplay() shows the totals and
 * totalResult() stores each player's KEN and sends the event. The chain lives in step_ and
 * current_, and its timers are actions on this node, so stopping the actions halts it. A player's
 * seat, 0 to 3, is also the index into sprites_ and labels_.
 */
#include "Tables/MBBoardCards.h"

#include <algorithm>

#include "Network/Manager/QNProfileManager.h"
#include "Network/MiniGames/MauBinh/MBGameRoomManager.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"
#include "Tables/Card.h"
#include "Tables/MBMyCards.h"

namespace tovin {
namespace {

// Light words on the dark notice.
constexpr Color kLabelColor{255, 255, 255};

constexpr float kWidth = 960;
constexpr float kHeight = 640;
constexpr float kScale = 0.7F;
constexpr float kGap = 45;
constexpr Color kGrey{155, 155, 155};
constexpr float kStepSeconds = 3;
constexpr float kTotalsShown = 4;
// Cards with an id of 48 or more count as aces in highlight(), which reads the id from the
// sprite's tag.
constexpr int kFirstAce = 48;
constexpr int kActionTag = 7;
constexpr std::array<const char*, 3> kRowKeys{"chidau", "chigiua", "chicuoi"};

// The rows hold 3, 5 and 5 cards, so they start at 0, 3 and 8. placesTo() gives the last place of
// the row, itself included.
int placesFrom(int row) {
    return row == 0 ? 0 : row == 1 ? 3 : 8;
}

int placesTo(int row) {
    return row == 0 ? 2 : row == 1 ? 7 : 12;
}

// The top and left hands are laid from the last card back to the first, each card over the one laid before, so
// that every card's corner shows.
int drawnAfter(int position, int index) {
    // For positions 2 and 3 the first card gets 12 and the last gets 0; for the others the order
    // is the index itself.
    return position >= 2 ? 12 - index : index;
}

}  // namespace

Ref<MBBoardCards> MBBoardCards::create() {
    auto board = makeRef<MBBoardCards>();
    board->setContentSize({kWidth, kHeight});
    board->cards_ = board->add(ui::make<Node>());
    // Each hand's words stand beside it, clear of every hand, also of a card grown to show that it counts, and of
    // every seat: the own under the own hand, the side hands' under their columns, the top hand's to its right,
    // above the right-hand column.
    const std::array<std::pair<Point, Point>, 4> labels{{
        {{0.5F, 0.5F}, {480, 30}},
        {{0.5F, 1}, {733, 180}},
        {{0, 0.5F}, {605, 508}},
        {{0.5F, 1}, {233, 180}},
    }};
    for (std::size_t position = 0; position < labels.size(); ++position) {
        const auto& [anchor, place] = labels[position];
        board->labels_[position] =
            board->add(ui::place(QNLabelBG::create("UI/chatbox.png")).anchor(anchor.x, anchor.y).at(place).z(20));
        board->labels_[position]->setTextColor(kLabelColor);
        board->labels_[position]->setAutoHide(true);
    }
    return board;
}

// The types 1000 and 2000 are markers passed by compareChi() and endReplay() for the ace step and
// the totals; other values are looked up as combinations, and one without a name leaves only the
// score. The sign picks the word and the number is shown without it: -6 uses "thua" with 6, while
// 0 uses "thang".
std::string MBBoardCards::getTxtCombo(int type, int score) {
    std::string name;
    if (type == 1000) {
        name = ui::text("at") + " ";
    } else if (type == 2000) {
        name = ui::text("tongcong") + " ";
    } else if (const std::string combo = MBMyCards::chiName(type); !combo.empty()) {
        name = type == -1 ? combo : combo + " ";
    }
    return name + langText(score < 0 ? "thua" : "thang", std::abs(score));
}

void MBBoardCards::removeCards() {
    // Drops a scheduled callbackChi() or totalResult() before the lists they read are emptied.
    stopAllActions();
    cards_->removeAllChildren();
    sprites_ = {};
    for (const auto& label : labels_) label->hide();
    players_.clear();
    results_.clear();
}

// The first row lies nearest the middle of the table, and the last farthest from it.
void MBBoardCards::addCards(int position, const std::vector<CardId>& cards) {
    QNSetting::getInstance()->playEffect("sound/desk_new_card.mp3");
    // Gives anchor and point for a card. For position 0, index 5 is row 1, third along: x = 342.5
    // + 2 * 45 = 432.5 and y = 180 - 60 = 120.
    const auto place = [&](int index) -> std::pair<Point, Point> {
        const int row = index < 3 ? 0 : index < 8 ? 1 : 2;
        const int along = index - placesFrom(row);
        const float rowStart = row == 0 ? (kWidth - 175) / 2 : (kWidth - 275) / 2;
        const float columnStart = row == 0 ? (kHeight + 215) / 2 : (kHeight + 315) / 2;
        switch (position) {
            case 0: return {{0, 0}, {rowStart + along * kGap, 180.0F - 60 * row}};
            // Far enough left that the last column leaves the right seat's KEN in sight.
            case 1: return {{0, 1}, {644.0F + 50 * row, columnStart - along * kGap}};
            case 2: {
                // Counts from the other end, so this hand runs from right to left: in the first
                // row, index 0 gets back = 2, the rightmost spot.
                const int back = (row == 0 ? 2 : row == 1 ? 4 : 4) - along;
                // Low enough that the last row leaves the top seat's KEN in sight.
                return {{0, 1}, {rowStart + back * kGap, 398.0F + 60 * row}};
            }
            default: {
                const int back = (row == 0 ? 2 : 4) - along;
                // Far enough right that the last column leaves the left seat's KEN in sight.
                return {{0, 1}, {258.0F - 50 * row, columnStart - back * kGap}};
            }
        }
    };
    // Cards past the thirteenth are ignored, and a shorter hand leaves its last sprites empty,
    // which the loops over sprites_ skip.
    for (std::size_t index = 0; index < cards.size() && index < 13; ++index) {
        const auto [anchor, at] = place(static_cast<int>(index));
        auto sprite = cards_->add(ui::picture(MBCardUI::getName(cards[index]))
                                      .scale(kScale)
                                      .anchor(anchor.x, anchor.y)
                                      .at(at)
                                      .tag(cards[index])
                                      .z(drawnAfter(position, static_cast<int>(index))));
        // The position is not checked here; compare() passes only seats 0 to 3.
        sprites_[static_cast<std::size_t>(position)][index] = sprite;
    }
}

// Item 0 of an entry is the player. The result is null when nobody has that seat, and otherwise
// points into players_, so it should not be kept past removeCards().
MBPlayer* MBBoardCards::getPlayer(int position) const {
    for (const auto& entry : players_) {
        auto* player = entry->at<MBPlayer>(0);
        if (player && player->getSeat() == position) return player;
    }
    return nullptr;
}

MBCardCombo* MBBoardCards::getCombo(int position, int row) const {
    for (const auto& entry : players_) {
        auto* player = entry->at<MBPlayer>(0);
        // The combinations follow the player in the entry, so row 0 is item 1 and row 2 is item 3.
        if (player && player->getSeat() == position) return entry->at<MBCardCombo>(static_cast<std::size_t>(row) + 1);
    }
    return nullptr;
}

void MBBoardCards::compare(const List<ResultList>& players, const List<MBCardComboResult>& results) {
    // Has to come before the assignments below, since it empties both lists.
    removeCards();
    players_ = players;
    for (const auto& entry : players_) {
        const auto* player = entry->at<MBPlayer>(0);
        if (!player || player->getSeat() < 0 || player->getSeat() > 3) continue;
        std::vector<CardId> cards;
        // The rows are joined into one list, and highlight() later finds a row by its places
        // alone, so the combinations have to come as 3, 5 and 5 cards in this order.
        for (std::size_t row = 1; row < entry->size(); ++row) {
            if (const auto* combo = entry->at<MBCardCombo>(row)) {
                for (const auto& card : combo->getCardList()) cards.push_back(card->getCardId());
            }
        }
        addCards(player->getSeat(), cards);
    }
    results_ = results;
    current_ = 0;
    step_ = 0;
    // With nothing to compare, the replay goes straight to the totals.
    if (results_.empty()) return endReplay();
    compareChi(*results_.front());
}

// Both ends are included and have to lie within 0 to 12. The whole effect takes 0.2 + 2 + 0.2 =
// 2.4 s, which fits into the 3 s of a step. Without greyAfter the cards stay white until something
// tints them again.
void MBBoardCards::highlight(int position, int from, int to, bool greyAfter, bool acesOnly) {
    if (position < 0 || position > 3) return;
    for (int place = from; place <= to; ++place) {
        const auto& sprite = sprites_[static_cast<std::size_t>(position)][static_cast<std::size_t>(place)];
        if (!sprite || (acesOnly && sprite->getTag() < kFirstAce)) continue;
        std::vector<ActionPtr> steps;
        steps.push_back(act::scaleTo(0.2F, 0.8F));
        steps.push_back(act::tintTo(0, kWhite));
        steps.push_back(act::delay(2));
        steps.push_back(act::scaleTo(0.2F, kScale));
        if (greyAfter) steps.push_back(act::tintTo(0, kGrey));
        sprite->runAction(act::sequence(std::move(steps)));
    }
}

// Shows one step and sets step_ to the one that follows: 0 to 2 are the rows, 3 is the aces, and
// -1 means this result is finished. The user and opponent ids are used as seats here.
void MBBoardCards::compareChi(const MBCardComboResult& result) {
    stopAllActions();
    const int own = result.getUserId();
    const int rival = result.getOpponentId();
    for (const int position : {own, rival}) {
        if (position < 0 || position > 3) continue;
        // Greys both whole hands first, so that only the cards lit below stand out, and puts back
        // any card still grown from an earlier step.
        for (const auto& sprite : sprites_[static_cast<std::size_t>(position)]) {
            if (!sprite) continue;
            sprite->stopAllActions();
            sprite->setScale(kScale);
            sprite->setTint(kGrey);
        }
    }
    const auto show = [&](int position, const std::string& text) {
        if (position >= 0 && position <= 3 && getPlayer(position))
            labels_[static_cast<std::size_t>(position)]->show(text);
    };
    // Such a win is shown in a single step with the whole hands lit; getScore1() carries its score
    // and the rows are skipped.
    if (result.getWin13()) {
        highlight(own, 0, 12, false, false);
        highlight(rival, 0, 12, false, false);
        if (const auto* player = getPlayer(own)) show(own, getTxtCombo(player->getWin13Type(), result.getScore1()));
        if (const auto* player = getPlayer(rival))
            show(rival, getTxtCombo(player->getWin13Type(), -result.getScore1()));
        step_ = -1;
    } else if (step_ >= 0 && step_ <= 2) {
        // Scores are from the first player's side, and the rival gets the negated value: a score
        // of 4 shows as 4 won on one side and 4 lost on the other.
        const int score = step_ == 0 ? result.getScore1() : step_ == 1 ? result.getScore2() : result.getScore3();
        for (const int position : {own, rival}) {
            highlight(position, placesFrom(step_), placesTo(step_), true, false);
            if (const auto* combo = getCombo(position, step_)) {
                const int shown = position == own ? score : -score;
                show(position,
                     ui::text(kRowKeys[static_cast<std::size_t>(step_)]) + getTxtCombo(combo->getType(), shown));
            }
        }
        // After the third row the ace step follows only if it has a score to show.
        step_ = step_ < 2 ? step_ + 1 : result.getScoreA() != 0 ? 3 : -1;
    } else {
        highlight(own, 0, 12, false, true);
        highlight(rival, 0, 12, false, true);
        show(own, getTxtCombo(1000, result.getScoreA()));
        show(rival, getTxtCombo(1000, -result.getScoreA()));
        step_ = -1;
    }
    runAction(act::sequence(act::delay(kStepSeconds), act::call([this] { callbackChi(); })), kActionTag);
}

// step_ was already moved on by compareChi(), so anything but -1 continues the same result. With
// two plain results and no ace scores, the order is rows 0, 1, 2 of the first, the same of the
// second, then the totals.
void MBBoardCards::callbackChi() {
    if (step_ != -1 && current_ < results_.size()) return compareChi(*results_[current_]);
    if (current_ + 1 < results_.size()) {
        ++current_;
        // Left at -1, the next result would go to the ace step instead of its first row.
        step_ = 0;
        return compareChi(*results_[current_]);
    }
    endReplay();
}

// Gives all seated hands their normal size and colour back before showing each player's total.
void MBBoardCards::endReplay() {
    stopAllActions();
    for (const auto& entry : players_) {
        const auto* player = entry->at<MBPlayer>(0);
        if (!player || player->getSeat() < 0 || player->getSeat() > 3) continue;
        for (const auto& sprite : sprites_[static_cast<std::size_t>(player->getSeat())]) {
            if (!sprite) continue;
            sprite->stopAllActions();
            sprite->setScale(kScale);
            sprite->setTint(kWhite);
        }
        labels_[static_cast<std::size_t>(player->getSeat())]->show(getTxtCombo(2000, player->getScore()));
    }
    // The KEN is stored only when this delay is over; removeCards() or a new compare() before then
    // cancels it.
    runAction(act::sequence(act::delay(kTotalsShown), act::call([this] { totalResult(); })), kActionTag);
}

void MBBoardCards::totalResult() {
    for (const auto& entry : players_) {
        const auto* player = entry->at<MBPlayer>(0);
        if (!player) continue;
        const auto profile = MBGameRoomManager::getInstance()->getPlayerProfile(player->getUserId());
        // A player without a profile in the room is skipped, which also skips the update of the
        // own profile below.
        if (!profile) continue;
        profile->setKen(player->getKen());
        if (QNProfileManager::getInstance()->isMe(player->getUserId())) {
            QNProfileManager::getInstance()->getMyProfile()->setKen(player->getKen());
        }
    }
    // Sent after the loop, so listeners already find the new KEN in the profiles.
    sendEvent(ControlEvent::ValueChanged);
}

}  // namespace tovin
