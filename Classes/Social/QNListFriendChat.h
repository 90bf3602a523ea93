// The private chat: the friends in a column on the right, the talk with the chosen one on the left.
#pragma once

#include <set>

#include "CustomControl/KVGridView.h"
#include "CustomControl/QNEmoticon.h"
#include "Engine/Controls/EditBox.h"
#include "Network/Model/GameModel/ChatLine.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Screen/Delegates.h"

namespace tovin {

class QNListFriendChat : public ChatPanel,
                         public TableViewDataSource,
                         public TableViewDelegate,
                         public EmoticonDelegate,
                         public EditBoxDelegate {
public:
    static Ref<QNListFriendChat> create() { return makeRef<QNListFriendChat>(); }
    QNListFriendChat();

    void setPosShowAndHide(Point shown, Point hidden);
    // While it is in, the back key closes it.
    void showChat() override;
    void hideChat() override;
    void onBackKey() override { closeTouchUpInsideAction(); }
    // Reloads the talk with the chosen friend and brings friends with unread lines to the top.
    void updateChatList() override;
    void hideBG() { background_->setVisible(false); }
    // Unread friends first, in their order; the others after them, in reverse.
    void reloadNotify();
    static bool sortKey(const QNFriend& a, const QNFriend& b);
    static void sort(List<QNFriend>& friends);
    // Asks for the online marks and lists only the friends who are online.
    void onProcessSchedue(float dt);

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    void onEmoticonTouch(const std::string& code) override;
    void editBoxEditingDidBegin(EditBox& box) override { box.setText(""); }
    void editBoxReturn(EditBox& box) override;

    int getSelectedFriend() const { return selectedFriend_; }
    // In the order of the rows.
    const List<QNFriend>& getFriends() const { return friends_; }

private:
    void load();
    void showEmptyHint();
    void addBoxes();
    void slideTo(Point target, float seconds);
    void takeCurrentFriends();
    void knowEveryFriend();
    void refreshVisibleFriends();
    void selectFriend(int index);
    void send(const std::string& text);
    void search(const std::string& query);

    void emoticonTouchUpInsideAction();
    void closeTouchUpInsideAction();
    void boxTouchUpOutsideAction() {}

    bool shown_ = false;
    bool loaded_ = false;
    Point shownAt_{230, 220};
    Point hiddenAt_{230, 1200};
    Ref<Node> background_;
    Ref<KVGridView> lineTable_;
    // Where the lines would be: whom to pick, or that nothing has been said yet.
    Ref<Label> emptyHint_;
    Ref<KVGridView> friendTable_;
    Ref<QNEmoticon> picker_;
    List<QNUserChatMessage> lines_;
    List<QNFriend> friends_;
    // Every friend that the list was last filled from, shown or searched away.
    std::set<int> known_;
    int selectedIndex_ = 0;
    int selectedFriend_ = -1;
};

}  // namespace tovin
