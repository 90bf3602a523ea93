/*
 * Lists friends and suggested people together, lets the player mark one of them, and sends that
 * person the horse as a gift on confirmation. The grid starts empty; the server's answer to the
 * request made on entering fills it. candidates_ and marks_ are rebuilt together and run in
 * parallel, so a row's index in the grid serves for both.
 */
#include "Shop/SelectFriend.h"

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVInvitePlay.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;
constexpr int kSuggestions = 20;

}  // namespace

void SelectFriend::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    add(ui::label(ui::text("selectfriend"), 30).color(ui::kBodyNavy).at(480, 550));
    grid_ = KVGridView::create(this, {650, 330});
    grid_->setDirection(ScrollDirection::Vertical);
    grid_->setVerticalFillOrder(FillOrder::TopDown);
    grid_->setDelegate(this);
    grid_->setTag(1);
    add(ui::place(grid_).at(150, 170));
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &SelectFriend::closeTouchUpInsideAction));
    add(ui::button("UI/okbtn.png").at(480, 110).z(1).onTap(this, &SelectFriend::okTouchUpInsideAction));
    // Runs until the suggestions arrive. It is made before the request goes out, because the
    // handler hides it without a null check.
    waiting_ =
        add(ui::animation("GameAnimation/wait.json", "GameAnimation/wait.atlas").looping("animation").at(ui::kCenter));
    sendRequest(FriendMessageFactory::suggestFriendListMessage(kSuggestions));
}

void SelectFriend::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::Friend, FriendSubcommand::Suggestions)) return;
    waiting_->setVisible(false);
    auto* friends = QNFriendManager::getInstance();
    candidates_.clear();
    for (const auto& person : friends->getFriendList()) candidates_.push_back(person);
    for (const auto& person : friends->getSuggestList()) candidates_.push_back(person);
    // A new answer wipes the player's mark, as the old index might now belong to someone else.
    marks_.assign(candidates_.size(), false);
    grid_->reloadData();
}

Ref<TableViewCell> SelectFriend::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVInvitePlay>().tag(kRowTag));
    }
    auto& row = *cell->getChildByTag<KVInvitePlay>(kRowTag);
    row.setUserInfo(candidates_[index].get());
    // Set on every call, since a reused cell may still show the check of another row.
    row.setIsChecked(marks_[index]);
    return cell;
}

void SelectFriend::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= std::ssize(candidates_)) return;
    ui::playButtonSound();
    // Clearing all before setting one keeps the choice single: with row 0 marked, touching row 2
    // leaves only row 2. Touching a marked row again leaves it marked.
    marks_.assign(candidates_.size(), false);
    marks_[index] = true;
    for (int row = 0; row < std::ssize(candidates_); ++row) {
        // Only rows that have a cell now are redrawn; the others pick up their mark in cellAtIndex
        // when they come into view.
        if (grid_->getCell(row)) grid_->updateCellAtIndex(row);
    }
}

void SelectFriend::okTouchUpInsideAction() {
    ui::playButtonSound();
    const auto marked = std::ranges::find(marks_, true);
    // Without a marked row or a horse nothing is sent, and the dialog just closes.
    if (marked != marks_.end() && horse_) {
        // The distance from the start is the candidate's index: a mark at position 3 picks
        // candidates_[3].
        const int receiver = candidates_[marked - marks_.begin()]->getFriendID();
        sendRequest(QNMarketMessageFactory::sendHorseAsGift(horse_->horseId, receiver, ""));
        // Requested after the gift, so that the horse list is asked for once the gift message is
        // on its way.
        sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
        showWaiting();
    }
    removeFromParent();
}

void SelectFriend::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

}  // namespace tovin
