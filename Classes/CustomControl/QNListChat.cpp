/*
 * Shows the global chat lines and sends new ones. The list asks this panel for its cells, which
 * read the manager's lines afresh each time, and both the text field and the emoticon picker end
 * in send. An emoticon goes out as plain text; QNItemChat turns it into a picture when the line is
 * drawn.
 */
#include "CustomControl/QNListChat.h"

#include "CustomControl/QNItemChat.h"
#include "Network/Manager/QNChatManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/ChatMessageFactory.h"

namespace tovin {
namespace {

constexpr int kGlobalChannel = GameId::ClassicRace;
constexpr int kListTag = 1;
// The same number as kListTag does no harm, as the list is a child of the panel and the line a
// child of its cell.
constexpr int kLineTag = 1;

decltype(auto) globalLines() {
    return QNChatManager::getInstance()->getGlobalChatMessages(kGlobalChannel);
}

}  // namespace

QNListChat::QNListChat() {
    setContentSize({400, 400});
    background_ = add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).size(getContentSize()));
    lines_ = add(ui::place(KVGridView::create(this, {390, 300})).at(5, 90).tag(kListTag));
    add(ui::button("emoticon/5.png").anchor(1, 0).at(390, 5).onTap(this, &QNListChat::emoticonTouchUpInsideAction));
    picker_ = add(ui::place(QNEmoticon::create()).at(0, 100).z(1).hidden());
    picker_->setKeyDelegate(this);
    addTextField();
    add(ui::closeButton().anchor(1, 1).at(430, 400).z(1).onTap(this, &QNListChat::closeTouchUpInsideAction));
    updateChatList();
}

void QNListChat::updateChatList() {
    lines_->reloadData();
    // Scrolling starts once the lines outgrow the view: at 50 high each, six just fill its 300 and
    // the seventh moves the list.
    if (lines_->getContainerSize().height > lines_->getViewSize().height) {
        lines_->setContentOffset(lines_->maxContainerOffset());
    }
}

int QNListChat::numberOfCells(TableView& /*table*/) {
    return static_cast<int>(globalLines().size());
}

Ref<TableViewCell> QNListChat::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    // A cell the table hands back already holds its QNItemChat, so a line is built for new cells
    // only.
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->addChild(QNItemChat::create(), 0, kLineTag);
    }
    const auto line = globalLines().at(index);
    cell->getChildByTag<QNItemChat>(kLineTag)->chat(line->getUserName(), line->getContent());
    return cell;
}

void QNListChat::editBoxReturn(EditBox& box) {
    if (!box.getText().empty()) send(box.getText());
    box.setText("");
}

void QNListChat::addTextField() {
    const auto field = add(ui::make<EditBox>(Size{300, 50}, "UI/text_box.png").anchor(0, 0).at(5, 5));
    field->setFont(ui::kFont, 30);
    field->setMaxLength(60);
    field->setInputMode(InputMode::SingleLine);
    field->setInputFlag(InputFlag::Sensitive);
    field->setReturnKey(ReturnKey::Send);
    field->setDelegate(this);
}

void QNListChat::slideTo(float x) {
    // A slide still under way is stopped first, or showing and hiding in quick succession would
    // pull the panel both ways.
    stopAllActions();
    runAction(act::moveTo(0.5F, {x, getPosition().y}));
}

void QNListChat::send(const std::string& text) {
    sendRequest(ChatMessageFactory::sendGlobalChatMessage(kGlobalChannel, text));
    updateChatList();
}

void QNListChat::emoticonTouchUpInsideAction() {
    if (picker_->isVisible()) {
        picker_->hide();
    } else {
        picker_->show();
    }
}

void QNListChat::closeTouchUpInsideAction() {
    hideChat();
    if (getDelegate()) getDelegate()->onClose();
}

}  // namespace tovin
