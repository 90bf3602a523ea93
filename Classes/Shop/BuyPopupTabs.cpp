// The card and SMS tabs of the top-up dialog, which exist only when the payment configuration allows them.
#include "Network/QNSystemManager.h"
#include "Shop/BuyPopup.h"
#include "Shop/PaymentProvider.h"
#include "Shop/QNInfoNapKEN.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

enum Tab { kStoreTab, kCardTab, kSmsTab };

// Boxes are placed by their lower left corner, as the sum for the icons' middle in addTabs shows.
// The columns and icons below follow the order of Tab.
constexpr float kTabRow = 80;
constexpr float kTabColumns[] = {120, 355, 590};
constexpr const char* kTabIcons[] = {"UI/credit.png", "UI/VND.png", "UI/sms.png"};
constexpr float kOtherTabScale = 0.8F;
// A target of this length or less cannot name the player.
constexpr std::size_t kLongestUselessTarget = 8;

}  // namespace

// Needs storeGrid_ to exist already, because selectTab shows or hides it. The tabs and both nodes
// come first, since selectTab touches all of them, and the card tab is the one shown at the start.
void BuyPopup::loadCardUI() {
    addTabs();
    addCardTab();
    addSmsTab();
    selectTab(kCardTab);
    // With a payment channel of its own the app offers no store tab, so the card tab moves into
    // the first column. Box and icon have to move together, as they are separate nodes. The store
    // pair is hidden rather than left out, so that Tab still indexes both vectors.
    if (PaymentProvider::hasOwnChannel()) {
        tabBoxes_[kStoreTab]->setVisible(false);
        tabIcons_[kStoreTab]->setVisible(false);
        tabBoxes_[kCardTab]->setPosition({kTabColumns[kStoreTab], kTabRow});
        tabIcons_[kCardTab]->setPosition(tabIcons_[kStoreTab]->getPosition());
    }
    tabsBuilt_ = true;
}

void BuyPopup::addTabs() {
    // In the order of Tab, because the loop picks the handler by the same number as the column and
    // the icon.
    void (BuyPopup::*const actions[])() = {&BuyPopup::tabQTTouchUpInsideAction, &BuyPopup::tabVNTouchUpInsideAction,
                                           &BuyPopup::tabSMSTouchUpInsideAction};
    for (int tab = kStoreTab; tab <= kSmsTab; ++tab) {
        auto box = add(ui::checkBox("UI/red_tap.png", "UI/red.png").at(kTabColumns[tab], kTabRow).z(1));
        // The action is captured by value: the array is local and gone by the time a tap arrives.
        box->addHandler(ControlEvent::TouchUpInside, [this, action = actions[tab]] { (this->*action)(); });
        const Size size = box->getContentSize();
        // The icon is a sibling of the box, not its child, so its place is worked out here: over a
        // box 200 wide in the card column it would stand at x = 355 + 100 = 455.
        const Point middle{kTabColumns[tab] + size.width / 2, kTabRow + size.height / 2};
        tabIcons_.push_back(add(ui::picture(kTabIcons[tab]).at(middle).z(2)));
        // Pushed once per tab in the order of Tab, which is what makes tabBoxes_[kCardTab] the
        // card box. The box is moved from here, so its size has to be read before.
        tabBoxes_.push_back(std::move(box));
    }
}

void BuyPopup::addCardTab() {
    cardNode_ = add(ui::make<Node>());
    addGrid(*cardNode_, kCardGridTag, {500, 170}, {220, 340});
    cardHelp_ = cardNode_->add(ui::place(QNInfoNapKEN::create(payment_.card.infos)).at(350, 170));
}

void BuyPopup::addSmsTab() {
    smsNode_ = add(ui::make<Node>());
    // With two or more operators the player picks one from a grid. With one or none there is
    // nothing to pick, and the form stands here directly.
    if (payment_.operators.size() >= 2) {
        addGrid(*smsNode_, kOperatorGridTag, {500, 170}, {220, 300});
    } else {
        addSmsForm();
    }
    // Made after the form, whose first chooseDenomination therefore finds no label yet. It stays
    // hidden until napOtherTouchUpInsideAction shows it.
    instructionLabel_ = smsNode_->add(ui::label("", 20).color(ui::kBodyNavy).centeredIn(400, 70).at(480, 220).hidden());
    // From the top of its box down, and a little higher than the box's middle would be, so that two lines stay clear
    // of the tab boxes below.
    noteLabel_ =
        smsNode_->add(ui::label(ui::text("napsms1"), 18).color(ui::kBodyNavy).box(400, 100).at(480, 150).hidden());
}

void BuyPopup::addSmsForm() {
    // Each box on a row of its own, with its caption to the left.
    smsNode_->add(ui::label(ui::text("nhamang"), 25).color(ui::kTitleBrown).anchor(0, 0.5F).at(160, 440));
    // The form is built only for fewer than two operators, so the list may be empty; the label
    // then keeps its empty text.
    operatorLabel_ = addChooserBox({230, 60}, {390, 440}, &BuyPopup::typesmsTouchUpInsideAction);
    if (!payment_.operators.empty()) operatorLabel_->setString(payment_.operators.front().name);
    smsNode_->add(ui::label(ui::text("menhgia"), 25).color(ui::kTitleBrown).anchor(0, 0.5F).at(160, 360));
    denominationLabel_ = addChooserBox({410, 60}, {480, 360}, &BuyPopup::typeContentTouchUpInsideAction);
    // Set before chooseDenomination, which looks the denomination up under this operator. The
    // label for it must exist by now too, or the first amount would not be written into the box.
    selectedOperatorIndex_ = 0;
    chooseDenomination(0);
    smsNode_->add(ui::button("UI/newminibtn.png")
                      .pressed("UI/newminibtn_tap.png")
                      .size({160, 60})
                      .title(ui::label(ui::text("pay"), 28))
                      .at(480, 280)
                      .onTap(this, &BuyPopup::sendSMSTouchUpInsideAction));
    auto other = ui::button("UI/mess_circle.png")
                     .size({410, 60})
                     .title(ui::label(ui::text("naptrentable"), 22).color(ui::kBodyNavy))
                     .at(480, 180);
    // The handler belongs to the button, so a strong reference to the button in it would keep both
    // alive for good. The button hides itself because the instruction and the note appear where it
    // stands.
    other.onTap([this, button = WeakRef<Button>(other.node())] {
        if (auto tapped = button.get()) tapped->setVisible(false);
        napOtherTouchUpInsideAction();
    });
    smsNode_->add(other);
}

// The arrow button sits 30 inside the right edge, and the text is narrowed by 70 and shifted left
// by 30 to keep clear of it. For the operator box, 230 wide at x = 390, the button lands at 390 +
// 115 - 30 = 475 and the label is 160 wide at 360.
Ref<Label> BuyPopup::addChooserBox(Size size, Point center, void (BuyPopup::*action)()) {
    smsNode_->add(ui::ninePatch("UI/mess_circle.png").size(size).anchor(0.5, 0.5).at(center));
    smsNode_->add(ui::button("UI/newminibtn.png")
                      .pressed("UI/newminibtn_tap.png")
                      .scale(0.75F)
                      .with(ui::picture("tuto/next.png").rotation(90).scale(0.6F).at(34, 34))
                      .at(center.x + size.width / 2 - 30, center.y)
                      .onTap(this, action));
    return smsNode_->add(
        ui::label("", 24).color(ui::kBodyNavy).centeredIn(size.width - 70, size.height).at(center.x - 30, center.y));
}

void BuyPopup::tabQTTouchUpInsideAction() {
    selectTab(kStoreTab);
}

void BuyPopup::tabVNTouchUpInsideAction() {
    selectTab(kCardTab);
}

void BuyPopup::tabSMSTouchUpInsideAction() {
    selectTab(kSmsTab);
}

void BuyPopup::selectTab(int tab) {
    // All three are set on each call, so exactly one box is checked and at full size whatever
    // state the tap itself left behind.
    for (int other = kStoreTab; other <= kSmsTab; ++other) {
        tabBoxes_[other]->setIsChecked(other == tab);
        tabIcons_[other]->setScale(other == tab ? 1.0F : kOtherTabScale);
    }
    storeGrid_->setVisible(tab == kStoreTab);
    cardNode_->setVisible(tab == kCardTab);
    smsNode_->setVisible(tab == kSmsTab);
}

// Both choosers report here, and the tag given to each when it was opened tells them apart. An
// operator's index is checked here; a denomination's is left to the lookup in chooseDenomination.
void BuyPopup::onSelectIndex(int index, int tag) {
    if (tag == kDenominationChooserTag) return chooseDenomination(index);
    if (tag != kOperatorChooserTag || index < 0 || index >= std::ssize(payment_.operators)) return;
    selectedOperatorIndex_ = index;
    if (operatorLabel_) operatorLabel_->setString(payment_.operators[index].name);
    // Denominations belong to an operator, so the old choice means nothing under the new one and
    // the first is taken.
    chooseDenomination(0);
}

// Keeps the syntax and short number as the pair that the next message is built from. They change
// together, or not at all when the lookup finds nothing.
void BuyPopup::chooseDenomination(int index) {
    const ObjectMenhGia* denomination = payment_.getMenhgia(selectedOperatorIndex_, index);
    if (!denomination) return;
    smsSyntax_ = denomination->syntax;
    smsShortNumber_ = denomination->shortNumber;
    if (denominationLabel_) denominationLabel_->setString(configuredText(denomination->display));
    showInstruction();
}

void BuyPopup::showInstruction() {
    // The guard is needed while the form is being built, when the first denomination is chosen
    // before this label exists.
    if (instructionLabel_) instructionLabel_->setString(langText("napsms", smsSyntax_ + smsTarget_, smsShortNumber_));
}

void BuyPopup::typesmsTouchUpInsideAction() {
    std::vector<std::string> names;
    // In the order of payment_.operators, since the chosen row comes back as an index into that
    // list.
    for (const ObjectSMS& sms : payment_.operators) names.push_back(sms.name);
    auto chooser = QNSelectCardType::create(std::move(names));
    // Held weakly, because the chooser becomes a child of this dialog and a strong reference back
    // would form a cycle.
    chooser->setSelectIndexDelegateProtocol(WeakRef<SelectIndexDelegateProtocol>(this));
    add(ui::place(chooser).at(250, 120).tag(kOperatorChooserTag).z(ui::kDialogZ));
}

void BuyPopup::typeContentTouchUpInsideAction() {
    std::vector<std::string> displays;
    // With no operators the index is 0 and the size 0, so the chooser opens empty instead of
    // reading past the end.
    if (selectedOperatorIndex_ < std::ssize(payment_.operators)) {
        for (const auto& denomination : payment_.operators[selectedOperatorIndex_].denominations) {
            displays.push_back(configuredText(denomination.display));
        }
    }
    auto chooser = QNSelectCardType::create(std::move(displays), 420, 350);
    chooser->setSelectIndexDelegateProtocol(WeakRef<SelectIndexDelegateProtocol>(this));
    add(ui::place(chooser).at(450, 0).tag(kDenominationChooserTag).z(ui::kDialogZ));
}

// Sends only with a target of 9 characters or more. Each target serves one message: it is used
// here, a new one is requested, and the old one is dropped, so a second tap before the next target
// is in place sends nothing.
void BuyPopup::sendSMSTouchUpInsideAction() {
    if (smsTarget_.size() > kLongestUselessTarget) {
        PaymentProvider::composeSMS(*this, smsShortNumber_, smsSyntax_ + smsTarget_);
        sendRequest(PaymentProvider::smsTargetRequest(QNSystemManager::getInstance()->getRefcode()));
        // Has to run before the target is cleared, as the instruction contains it.
        showInstruction();
    }
    smsTarget_.clear();
}

void BuyPopup::napOtherTouchUpInsideAction() {
    if (instructionLabel_) instructionLabel_->setVisible(true);
    if (noteLabel_) noteLabel_->setVisible(true);
}

}  // namespace tovin
