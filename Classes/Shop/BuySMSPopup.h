// The amounts that one phone operator sells by SMS. Tapping one opens the SMS composer with the text to send.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/TopUp/ObjectPayment.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class BuySMSPopup final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    BuySMSPopup(std::string operatorName, std::string smsTarget, std::string refcode, ObjectSMS sms);

    void onEnter() override;

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(displays_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {130, 180}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    void closeTouchUpInsideAction();
    // Hands the last message to the device's clipboard.
    void copyTouchUpInsideAction();
    void okTouchUpInsideAction() {}

private:
    std::string operatorName_;
    // The server hands out a new one for each message.
    std::string smsTarget_;
    std::string refcode_;
    ObjectSMS sms_;
    std::vector<std::string> displays_;
    std::string lastSMSText_;
    Ref<KVGridView> grid_;
};

}  // namespace tovin
