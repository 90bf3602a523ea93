/*
 * Builds the social screen: three tables of friends, messages and events in one place, of which
 * the chosen tab shows one. The layer is data source for all three and tells them apart by tag.
 * Friend rows come from friendIds_, a copy taken from QNFriendManager, while messages and events
 * are read straight from QNGameHallManager. Entering lays everything out from the data at hand and
 * then sends the requests; their answers reload the tables. Opening a tab reloads its table as
 * well.
 */
#include "Social/SocialScene.h"

#include "Animation/QNAnimationBase.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/EventMessageFactory.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Screen/Routes.h"
#include "Social/AddFriendPopup.h"
#include "Social/InvitableFriendPopup.h"
#include "Social/QNFriendItem.h"
#include "Social/QNListFriendChat.h"
#include "Social/QNMessItem.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

constexpr int kMessageTable = 1;
constexpr int kFriendTable = 2;
constexpr int kEventTable = 3;
constexpr int kRowTag = 123;
// These two events come with a button that leads to inviting friends.
constexpr int kInviteEvents[] = {1, 2};

// Needs the player's own profile to be loaded, as the result of getMyProfile is used without a
// test.
int myId() {
    return QNProfileManager::getInstance()->getMyProfile()->getUserId();
}

// Without a badge the icon sits in the middle of the button. With one it moves 22 points left and
// the badge goes 34 points to the right, both raised by 4.
ui::Builder<Button> blueButton(const std::string& icon, const std::string& badge = "") {
    auto button = ui::button("UI/blue.png").pressed("UI/blue_tap.png").anchor(0, 0);
    const Point middle = button.node()->getContentSize().center();
    button.with(ui::picture(icon).at(middle + Point{badge.empty() ? 0.0F : -22.0F, 4}));
    if (!badge.empty()) button.with(ui::picture(badge).scale(0.8F).at(middle + Point{34, 4}));
    return button;
}

Ref<KVGridView> table(SocialLayer& layer, Size size, int tag, ScrollDirection direction) {
    auto grid = KVGridView::create(&layer, size);
    grid->setDirection(direction);
    grid->setVerticalFillOrder(FillOrder::TopDown);
    grid->setIsZoonOnTouch(false);
    grid->setTag(tag);
    grid->setDelegate(&layer);
    return grid;
}

// A table fills itself once while it is made, before it has its tag: a cell may hold another table's row.
template <class Row>
Row& rowIn(Ref<TableViewCell>& cell) {
    // The cell is null when the table had none to reuse. It is taken by reference, so the caller's
    // own variable receives the new cell and keeps the returned row alive.
    if (!cell || !cell->getChildByTag<Row>(kRowTag)) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<Row>().tag(kRowTag));
    }
    return *cell->getChildByTag<Row>(kRowTag);
}

// Every tag but the message table's gives the events, and that includes a table which hasn't been
// given its tag yet.
const List<QNGameEvent>& listOf(int tag) {
    auto* hall = QNGameHallManager::getInstance();
    return tag == kMessageTable ? hall->getMessList() : hall->getEventList();
}

}  // namespace

void SocialScene::onEnter() {
    MainScene::onEnter();
    addChild(makeRef<SocialLayer>());
}

void SocialScene::keyBackClicked() {
    routes::showMainMenu();
}

void SocialLayer::onEnter() {
    nextLoginAction_ = 0;
    MainLayer::onEnter();
    // Taken before the tables are made, since they ask for their number of cells right away, and
    // sendRequests looks at it too.
    friendIds_ = QNFriendManager::getInstance()->getFriendIdList();
    addFrame();
    addTables();
    addTabs();
    addButtons();
    header_.addTo(*this);
    showChat(10, 40);
    // Shown lower than elsewhere, so that neither the panel nor its close button lies over the header's KEN and
    // level planks.
    if (auto* panel = dynamic_cast<QNListFriendChat*>(chatPanel())) panel->setPosShowAndHide({230, 120}, {230, 1200});
    // Comes last, when the tables, tabs and buttons that the answers work on are all in place.
    sendRequests();
}

void SocialLayer::addFrame() {
    ProfileHeader::addBackdrop(*this);
    add(ui::picture("UI/titlesocial.png").anchor(0, 1).at(0, kHeight).z(5));
    add(ui::button("UI/contact.png").at(200, 100).onTap(this, &SocialLayer::feedbackTouchUpInsideAction));
    add(ui::closeButton().anchor(1, 1).at(kWidth, kHeight).z(5).onTap(this, &SocialLayer::closeTouchUpInsideAction));
}

void SocialLayer::addTables() {
    friendTable_ =
        add(ui::place(table(*this, {kWidth - 300, 400}, kFriendTable, ScrollDirection::Horizontal)).at(320, 140).z(2));
    messageTable_ = add(ui::place(table(*this, {kWidth - 300, 510}, kMessageTable, ScrollDirection::Vertical))
                            .at(300, 20)
                            .z(2)
                            .hidden());
    eventTable_ = add(
        ui::place(table(*this, {kWidth - 300, 510}, kEventTable, ScrollDirection::Vertical)).at(300, 20).z(2).hidden());
    // The table first filled itself without its tag and so wasn't counted as the friend table; now
    // it can show friends. The other two are hidden and get their reload when their tab is opened.
    friendTable_->reloadData();
}

void SocialLayer::addTabs() {
    const struct {
        const char* key;
        const char* icon;
        float y;
        void (SocialLayer::*action)();
    } tabs[] = {
        {"friend", "UI/friend.png", 400, &SocialLayer::tabFriendTouchUpInsideAction},
        {"message", "UI/Mail-icon.png", 300, &SocialLayer::tabMessTouchUpInsideAction},
        {"event", "market/gifticon.png", 200, &SocialLayer::tabEventTouchUpInsideAction},
    };
    // The order of the entries matters: switchTab uses the same index for tabs_, for its own array
    // of tables and for the value of Tab. The first tab starts chosen, matching the one table that
    // isn't hidden.
    for (int index = 0; const auto& [key, icon, y, action] : tabs) {
        tabs_[index] = add(ui::place(ProfileHeader::tab(key, icon)).at(80, y).z(index == 0 ? 2 : 1));
        tabs_[index]->setIsChecked(index == 0);
        // The handler outlives this local array, so it captures the method pointer by value.
        tabs_[index]->addHandler(ControlEvent::TouchUpInside, [this, action] { (this->*action)(); });
        ++index;
    }
    // The mark is kept per user id, so accounts on one device don't clear each other's.
    if (QNSetting::getInstance()->getNewEvent(myId())) {
        add(ui::animation("GameAnimation/newanim.json", "GameAnimation/newanim.atlas")
                .looping("animation")
                .at(60, 320)
                .z(3));
    }
}

void SocialLayer::addButtons() {
    addFriendButton_ =
        add(blueButton("UI/fb_friend.png").at(300, 40).z(2).onTap(this, &SocialLayer::addFriendTouchUpInsideAction));
    inviteButton_ = add(blueButton("UI/fb_friend.png", "UI/Facebook_icon.png")
                            .at(650, 40)
                            .z(2)
                            .onTap(this, &SocialLayer::addFriendFBTouchUpInsideAction));
}

void SocialLayer::sendRequests() {
    sendRequest(FriendMessageFactory::getFriendListMessage(0, 500));
    sendRequest(EventMessageFactory::getEventListMessage(2, 0, 100));
    sendRequest(EventMessageFactory::getMessListMessage(0, 10));
    // Decided by the friends known on entering, since the list asked for above hasn't been
    // answered yet. With none there is nobody whose status could be asked for.
    if (!friendIds_.empty()) sendRequest(FriendMessageFactory::syncFriendListOnlineStatusMessage());
}

// Acts like a group of radio buttons: a pass over all three tabs checks and raises the chosen one,
// shows its table and undoes the others. The two invite buttons belong to the friends tab alone.
void SocialLayer::switchTab(Tab chosen) {
    ui::playButtonSound();
    const Ref<KVGridView> tables[] = {friendTable_, messageTable_, eventTable_};
    for (int index = 0; index < 3; ++index) {
        const bool isChosen = index == static_cast<int>(chosen);
        tabs_[index]->setIsChecked(isChosen);
        tabs_[index]->setZOrder(isChosen ? 2 : 1);
        tables[index]->setVisible(isChosen);
    }
    addFriendButton_->setVisible(chosen == Tab::Friends);
    inviteButton_->setVisible(chosen == Tab::Friends);
    // Returns early, so that looking at friends leaves the new-event mark alone; only opening
    // messages or events clears it.
    if (chosen == Tab::Friends) return reloadFriends();
    (chosen == Tab::Messages ? messageTable_ : eventTable_)->reloadData();
    QNSetting::getInstance()->setNewEvent(false, myId());
}

// The ids are copied afresh before the reload, because both the number of rows and what each row
// shows are taken from this copy.
void SocialLayer::reloadFriends() {
    friendIds_ = QNFriendManager::getInstance()->getFriendIdList();
    friendTable_->reloadData();
}

// Has to agree with cellAtIndex on the list behind each tag, as the indexes asked for there run up
// to this count.
int SocialLayer::numberOfCells(TableView& table) {
    if (table.getTag() == kFriendTable) return static_cast<int>(friendIds_.size());
    return static_cast<int>(listOf(table.getTag()).size());
}

Size SocialLayer::cellSize(TableView& table, int /*index*/) {
    return table.getTag() == kFriendTable ? Size{250, 120} : Size{500, 120};
}

Ref<TableViewCell> SocialLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (table.getTag() == kFriendTable) {
        // A friend who has just been removed is left out until the list is reloaded.
        const auto person = QNFriendManager::getInstance()->getFriend(friendIds_.at(index));
        QNFriendItem& row = rowIn<QNFriendItem>(cell);
        // A reused row may have been hidden for a missing friend, so visibility is set both ways
        // each time.
        row.setVisible(person != nullptr);
        row.setUserInfo(person);
        return cell;
    }
    const QNGameEvent& event = *listOf(table.getTag()).at(index);
    QNMessItem* row = &rowIn<QNMessItem>(cell);
    const std::string text = langeString(event.getDescriptionVi(), event.getDescriptionEn());
    // Only the event table is tested: a message whose id happens to be 1 or 2 still gets the plain
    // form, without the invite button.
    if (table.getTag() == kEventTable && std::ranges::count(kInviteEvents, event.getEventId())) {
        row->setDoitInfo(0, "Admin", text);
    } else {
        row->setMessInfo(0, "Admin", text);
    }
    // Set on each use, since a reused row still carries the id of the entry it showed before.
    row->setMessID(event.getEventId());
    return cell;
}

void SocialLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

void SocialLayer::kenTouchUpInsideAction() {
    ui::playButtonSound();
    routes::openTopUp(*this);
}

void SocialLayer::addFriendTouchUpInsideAction() {
    ui::playButtonSound();
    // Added as a child of this layer, so the popup goes when the screen is left.
    addChild(makeRef<AddFriendPopup>(), ui::kDialogZ);
}

void SocialLayer::addFriendFBTouchUpInsideAction() {
    ui::playButtonSound();
    addChild(makeRef<InvitableFriendPopup>(), ui::kDialogZ);
}

void SocialLayer::addFriendGGTouchUpInsideAction() {
    ui::playButtonSound();
    PlatformHelper::getInstance()->shareGoogle();
}

void SocialLayer::feedbackTouchUpInsideAction() {
    ui::playButtonSound();
    PlatformHelper::getInstance()->feedback(myId());
}

}  // namespace tovin
