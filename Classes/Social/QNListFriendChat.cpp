#include "Social/QNListFriendChat.h"

#include <algorithm>

#include "CustomControl/QNAvatarFriend.h"
#include "CustomControl/QNItemChat.h"
#include "Engine/Scene/Action.h"
#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/ChatMessageFactory.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kLineTable = 1;
constexpr int kFriendTable = 2;
constexpr int kChatBox = 1;
constexpr int kSearchBox = 2;
constexpr int kRowWidget = 1;
constexpr Size kPanelSize{500, 400};

char lowerFirst(const std::string& name) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Ref<EditBox> chatField(Size size, const std::string& placeholder, int tag) {
    auto field = makeRef<EditBox>(size, "UI/text_box.png");
    field->setFont(ui::kFont, 30);
    field->setPlaceholder(placeholder);
    field->setMaxLength(60);
    field->setInputFlag(InputFlag::Sensitive);
    field->setInputMode(InputMode::SingleLine);
    field->setTag(tag);
    return field;
}

}  // namespace

QNListFriendChat::QNListFriendChat() {
    setContentSize(kPanelSize);
    setPosition(hiddenAt_);
    // A second coat of the bubble's smoke beneath it, so that the friend cards under the panel don't read through its
    // lines.
    add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).size(kPanelSize));
    background_ = add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).size(kPanelSize));
}

void QNListFriendChat::setPosShowAndHide(Point shown, Point hidden) {
    shownAt_ = shown;
    hiddenAt_ = hidden;
}

void QNListFriendChat::load() {
    // The panel claims no touch itself; its children do.
    setEnabled(true);
    add(ui::button("emoticon/5.png").anchor(0, 0).at(5, 5).onTap(this, &QNListFriendChat::emoticonTouchUpInsideAction));
    picker_ = add(ui::place(QNEmoticon::create()).at(0, 100).z(1).hidden());
    picker_->setKeyDelegate(this);
    addBoxes();
    add(ui::closeButton().anchor(1, 1).at(555, 400).z(1).onTap(this, &QNListFriendChat::closeTouchUpInsideAction));

    selectedFriend_ = -1;
    lineTable_ = add(ui::place(KVGridView::create(this, {390, 300})).at(5, 90).tag(kLineTable));
    lineTable_->setDelegate(this);
    lineTable_->setContentOffsetInDuration({0, 0}, 0.1F);
    friendTable_ = add(ui::place(KVGridView::create(this, {120, 320})).at(380, 70).tag(kFriendTable));
    friendTable_->setDelegate(this);
    friendTable_->setIsZoonOnTouch(false);
    emptyHint_ = add(ui::label("", 22).centeredIn(340, 120).at(200, 240));
    loaded_ = true;
    showEmptyHint();
}

void QNListFriendChat::showEmptyHint() {
    emptyHint_->setString(ui::text(selectedFriend_ > 0 ? "chatnolines" : "chatpickfriend"));
    emptyHint_->setVisible(lines_.empty());
}

void QNListFriendChat::addBoxes() {
    const auto chat = add(ui::place(chatField({220, 50}, ui::text("chathint"), kChatBox)).anchor(0, 0).at(80, 10));
    chat->setReturnKey(ReturnKey::Send);
    chat->setDelegate(this);
    const auto search = add(ui::place(chatField({120, 50}, ui::text("search"), kSearchBox)).anchor(1, 0).at(490, 10));
    search->setDelegate(this);
}

void QNListFriendChat::showChat() {
    shown_ = true;
    setBackKeyEnabled(true);
    if (!loaded_) load();
    setPosition(hiddenAt_);
    slideTo(shownAt_, 0.5F);
    if (friends_.empty()) {
        friends_ = QNFriendManager::getInstance()->getFriendList();
        knowEveryFriend();
        reloadNotify();
        friendTable_->reloadData();
    } else if (const std::size_t listed = friends_.size(); takeCurrentFriends(), friends_.size() != listed) {
        reloadNotify();
        friendTable_->reloadData();
    }
}

void QNListFriendChat::hideChat() {
    shown_ = false;
    setBackKeyEnabled(false);
    slideTo(hiddenAt_, 0.5F);
    if (getDelegate()) getDelegate()->onClose();
}

void QNListFriendChat::slideTo(Point target, float seconds) {
    stopAllActions();
    runAction(act::moveTo(seconds, target));
}

void QNListFriendChat::updateChatList() {
    if (!loaded_) return;
    lines_ = QNChatManager::getInstance()->getChatMessages(selectedFriend_);
    showEmptyHint();
    lineTable_->setContentOffsetInDuration({0, 0}, 0.1F);
    lineTable_->reloadData();
    if (lines_.size() >= 3 && lineTable_->getContainerSize().height > lineTable_->getViewSize().height) {
        lineTable_->setContentOffset(lineTable_->maxContainerOffset());
    }
    const std::size_t shown = friends_.size();
    takeCurrentFriends();
    reloadNotify();
    if (friends_.size() == shown) return refreshVisibleFriends();
    friendTable_->reloadData();
}

// A new friend list from the server replaces every friend object, and the new ones carry the unread marks. Friends
// made since the panel was filled come after the others, so that a line from one of them has a row to mark; those that
// a search left out stay out.
void QNListFriendChat::takeCurrentFriends() {
    List<QNFriend> current;
    for (const auto& person : friends_) {
        if (auto now = QNFriendManager::getInstance()->getFriend(person->getFriendID())) current.push_back(now);
    }
    for (const auto& person : QNFriendManager::getInstance()->getFriendList()) {
        if (known_.insert(person->getFriendID()).second) current.push_back(person);
    }
    friends_ = std::move(current);
}

void QNListFriendChat::knowEveryFriend() {
    known_.clear();
    for (const auto& person : QNFriendManager::getInstance()->getFriendList()) known_.insert(person->getFriendID());
}

// Every row in view, not only the first four: the order has changed under all of them.
void QNListFriendChat::refreshVisibleFriends() {
    for (int index = friendTable_->getStartIdx(); index <= friendTable_->getEndIdx(); ++index) {
        friendTable_->updateCellAtIndex(index);
    }
}

void QNListFriendChat::reloadNotify() {
    List<QNFriend> read;
    for (auto each = friends_.size(); each-- > 0;) {
        if (!friends_[each]->getNotifyChat()) {
            read.push_back(friends_[each]);
            friends_.erase(friends_.begin() + static_cast<std::ptrdiff_t>(each));
        }
    }
    friends_.insert(friends_.end(), read.begin(), read.end());
}

bool QNListFriendChat::sortKey(const QNFriend& a, const QNFriend& b) {
    if (a.getNotifyChat() != b.getNotifyChat()) return a.getIsChat() && !b.getIsChat();
    if (a.getUserName().empty() || b.getUserName().empty()) return false;
    return lowerFirst(a.getUserName()) < lowerFirst(b.getUserName());
}

void QNListFriendChat::sort(List<QNFriend>& friends) {
    std::ranges::stable_sort(friends, [](const auto& a, const auto& b) { return sortKey(*a, *b); });
}

void QNListFriendChat::onProcessSchedue(float /*dt*/) {
    sendRequest(FriendMessageFactory::syncFriendListOnlineStatusMessage());
    friends_ = QNFriendManager::getInstance()->getFriendOnlineList();
    knowEveryFriend();
    if (friendTable_) friendTable_->reloadData();
}

int QNListFriendChat::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case kLineTable: return static_cast<int>(lines_.size());
        case kFriendTable: return static_cast<int>(friends_.size());
        default: return 0;
    }
}

Size QNListFriendChat::cellSize(TableView& table, int /*index*/) {
    return table.getTag() == kFriendTable ? Size{100, 100} : Size{390, 50};
}

Ref<TableViewCell> QNListFriendChat::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    const bool isFriend = table.getTag() == kFriendTable;
    if (!cell) {
        cell = makeRef<TableViewCell>();
        if (isFriend) {
            cell->add(ui::make<QNAvatarFriend>().at(14, 10).tag(kRowWidget));
        } else {
            cell->add(ui::place(QNItemChat::create()).tag(kRowWidget))->setTouchEnabled(false);
        }
    }
    if (!isFriend) {
        const auto& line = lines_.at(index);
        cell->getChildByTag<QNItemChat>(kRowWidget)->chat(line->getUserName(), line->getContent());
        return cell;
    }
    auto* badge = cell->getChildByTag<QNAvatarFriend>(kRowWidget);
    QNFriend& person = *friends_.at(index);
    badge->stopAllActions();
    badge->setUserInfo(person.getAvatar(), subString(person.getUserName(), 10));
    if (person.getFriendID() == selectedFriend_) {
        badge->select();
        person.setNotifyChat(false);
    } else if (person.getNotifyChat()) {
        badge->notify();
    } else {
        badge->unSelect();
    }
    badge->setIsOnline(person.getOnline());
    return cell;
}

void QNListFriendChat::tableCellTouched(TableView& table, TableViewCell& cell) {
    if (table.getTag() != kFriendTable) return;
    const int index = cell.getIdx();
    if (index < 0 || index >= numberOfCells(table)) return;
    selectFriend(index);
}

void QNListFriendChat::selectFriend(int index) {
    const int previous = selectedIndex_;
    selectedIndex_ = index;
    selectedFriend_ = friends_[index]->getFriendID();
    friendTable_->updateCellAtIndex(previous);
    friendTable_->updateCellAtIndex(index);
    lines_ = QNChatManager::getInstance()->getChatMessages(selectedFriend_);
    lineTable_->reloadData();
    showEmptyHint();
}

void QNListFriendChat::editBoxReturn(EditBox& box) {
    if (box.getTag() == kChatBox) {
        if (!box.getText().empty() && selectedFriend_ > 0) send(box.getText());
    } else if (box.getTag() == kSearchBox) {
        search(box.getText());
    }
    box.setText("");
}

void QNListFriendChat::search(const std::string& query) {
    friends_ = QNFriendManager::getInstance()->getFriendList();
    knowEveryFriend();
    const std::string wanted = lowerCase(query);
    if (!wanted.empty()) {
        std::erase_if(friends_, [&](const Ref<QNFriend>& person) {
            return !person->getNotifyChat() && lowerCase(person->getUserName()).find(wanted) == std::string::npos;
        });
    }
    reloadNotify();
    selectedIndex_ = -1;
    friendTable_->reloadData();
}

void QNListFriendChat::onEmoticonTouch(const std::string& code) {
    if (selectedFriend_ > 0) send(code);
}

void QNListFriendChat::send(const std::string& text) {
    sendRequest(ChatMessageFactory::sendUserChatMessage(selectedFriend_, text));
    updateChatList();
}

void QNListFriendChat::emoticonTouchUpInsideAction() {
    if (picker_->isVisible()) {
        picker_->hide();
        return;
    }
    picker_->removeFromParent();
    picker_ = add(ui::place(QNEmoticon::create()).at(0, 100).z(1));
    picker_->setKeyDelegate(this);
    picker_->show();
}

void QNListFriendChat::closeTouchUpInsideAction() {
    setBackKeyEnabled(false);
    stopAllActions();
    runAction(act::moveTo(0.5F, hiddenAt_));
    if (getDelegate()) getDelegate()->onClose();
}

}  // namespace tovin
