// The farm's social side, on the left edge of its display: a strip of friends whose farms are a tap away, the game's
// chat, and the private chats with friends. A button pulses while news waits in a chat that is closed.
#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Controls/Control.h"
#include "Engine/Controls/TableView.h"
#include "Engine/Graphics/NinePatch.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Screen/Delegates.h"

namespace tovin {

class KVGridView;
class QNListChat;
class QNListFriendChat;

class QNFarmSocial final : public Control,
                           public ChatDelegateProtocol,
                           public TableViewDataSource,
                           public TableViewDelegate {
public:
    static constexpr Point kStripShown{0, 160};
    static constexpr Point kStripHidden{-500, 160};

    QNFarmSocial();

    void updateglobalchat();
    void updateprivatechat();
    void newChat();
    void stopNewChat();
    void newChat1();
    void stopNewChat1();
    // The panel is shown and hidden as a whole by its display.
    void show() {}
    void hide() {}

    void visitTouchUpInsideAction();
    void chatboxTouchUpInsideAction();
    void chatbox1TouchUpInsideAction();

    void onOpen() override;
    void onClose() override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // A touch beside the open strip closes it, and goes on to the farm.
    bool onTouchBegan(Touch& touch) override;

    bool isGlobalOpen() const { return globalOpen_; }
    bool isPrivateOpen() const { return privateOpen_; }
    bool isStripOpen() const { return stripOpen_; }

private:
    void showButtons(bool shown);

    bool privateOpen_ = false;
    bool globalOpen_ = false;
    bool stripOpen_ = false;
    Ref<Button> visitButton_;
    Ref<Button> globalButton_;
    Ref<QNListChat> globalChat_;
    Ref<KVGridView> friendGrid_;
    List<QNFriend> friends_;
    Ref<NinePatch> strip_;
    Ref<Button> privateButton_;
    Ref<QNListFriendChat> privateChat_;
};

}  // namespace tovin
