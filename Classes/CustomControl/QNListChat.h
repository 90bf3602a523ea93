// The global chat: a panel that slides in from the left with the lines so far, a text field and the emoticons.
#pragma once

#include "CustomControl/KVGridView.h"
#include "CustomControl/QNEmoticon.h"
#include "Engine/Controls/EditBox.h"
#include "Screen/Delegates.h"

namespace tovin {

class QNListChat : public ChatPanel, public TableViewDataSource, public EmoticonDelegate, public EditBoxDelegate {
public:
    static Ref<QNListChat> create() { return makeRef<QNListChat>(); }
    QNListChat();

    // While it is in, the back key closes it.
    void showChat() override {
        slideTo(0);
        setBackKeyEnabled(true);
    }
    void hideChat() override {
        slideTo(-500);
        setBackKeyEnabled(false);
    }
    void onBackKey() override { closeTouchUpInsideAction(); }
    // Reloads the lines and shows the newest.
    void updateChatList() override;
    void hideBG() { background_->setVisible(false); }

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {390, 50}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

    void onEmoticonTouch(const std::string& code) override { send(code); }
    void editBoxReturn(EditBox& box) override;

private:
    void addTextField();
    void slideTo(float x);
    void send(const std::string& text);
    void emoticonTouchUpInsideAction();
    void closeTouchUpInsideAction();

    Ref<Node> background_;
    Ref<KVGridView> lines_;
    Ref<QNEmoticon> picker_;
};

}  // namespace tovin
