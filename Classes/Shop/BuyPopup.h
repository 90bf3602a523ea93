// The one dialog through which the player buys KEN: store packages, and where the payment configuration allows it,
// scratch cards and SMS. The game server credits every KEN; the dialog only shows the new amount.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Engine/Services/HttpClient.h"
#include "Network/TopUp/ObjectPayment.h"
#include "Network/TopUp/StoreItems.h"
#include "Screen/DialogLayer.h"
#include "Shop/QNSelectCardType.h"
#include "Support/QNCallback.h"

namespace tovin {

class BuyPopup final : public DialogLayer,
                       public TableViewDataSource,
                       public TableViewDelegate,
                       public IAPCallback,
                       public SelectIndexDelegateProtocol {
public:
    static constexpr int kStoreGridTag = 1;
    static constexpr int kCardGridTag = 2;
    static constexpr int kOperatorGridTag = 3;
    static constexpr int kDenominationChooserTag = 200;
    static constexpr int kOperatorChooserTag = 300;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onProcessSchedue(float dt) override;

    // Builds the card and SMS tabs; the payment configuration decides whether to.
    void loadCardUI();
    bool areTabsBuilt() const { return tabsBuilt_; }
    const ObjectPayment& getPayment() const { return payment_; }
    const std::string& getSmsTarget() const { return smsTarget_; }

    void tabQTTouchUpInsideAction();
    void tabVNTouchUpInsideAction();
    void tabSMSTouchUpInsideAction();
    void typesmsTouchUpInsideAction();
    void typeContentTouchUpInsideAction();
    void sendSMSTouchUpInsideAction();
    void napOtherTouchUpInsideAction();
    void closeTouchUpInsideAction() { removeFromParent(); }
    void callBackPaySMS();
    // The device's own payment screens. Nothing in the dialog calls them.
    void buySMS(const std::vector<int>& items, const std::string& first, const std::string& second);
    void buyCard(const std::vector<int>& items, const std::string& first, const std::string& second);
    void buyBank(const std::vector<int>& items, const std::string& first, const std::string& second);

    void onSelectIndex(int index, int tag) override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

private:
    void addPanel();
    Ref<KVGridView> addGrid(Node& parent, int tag, Size view, Point place);
    void requestConfiguration();
    void onConfiguration(const HttpResponse& response);
    void onPaymentCheck(const HttpResponse& response);

    void addTabs();
    void addCardTab();
    void addSmsTab();
    void addSmsForm();
    Ref<Label> addChooserBox(Size size, Point center, void (BuyPopup::*action)());
    void selectTab(int tab);
    void chooseDenomination(int index);
    void showInstruction();
    void showKen();

    List<QNAndroidIABItem> storePackages_;
    ObjectPayment payment_;
    Ref<Label> kenLabel_;
    Ref<KVGridView> storeGrid_;
    std::vector<Ref<KVControlCheckBox>> tabBoxes_;
    std::vector<Ref<Sprite>> tabIcons_;
    Ref<Node> cardNode_;
    // Hidden while a card's own dialog is open, whose narrower panel would leave the ends of its lines in sight.
    Ref<Node> cardHelp_;
    Ref<Node> smsNode_;
    int selectedStoreRow_ = 0;
    int selectedOperatorIndex_ = 0;
    bool tabsBuilt_ = false;
    std::string smsTarget_;
    std::string smsSyntax_;
    std::string smsShortNumber_;
    Ref<Label> operatorLabel_;
    Ref<Label> denominationLabel_;
    Ref<Label> instructionLabel_;
    Ref<Label> noteLabel_;
};

}  // namespace tovin
