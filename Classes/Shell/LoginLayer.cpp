/*
 * Builds the name and e-mail form and sends what was typed. The layout hangs together from top to
 * bottom: the logo's position places the form, the panel's size scales it, and the name field
 * places the e-mail field. The button checks both fields, stores the login kind, sends two updates
 * and opens the lobby.
 */
#include "Shell/LoginLayer.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/ProfileMessageFactory.h"
#include "Screen/Ui.h"

namespace tovin {

LoginLayer::LoginLayer(LoginKind kind) : kind_(kind) {
    setTouchMode(TouchMode::Single);
    add(ui::picture("UI/bg_loading.jpg").at(ui::kCenter).tint({100, 100, 100}));
    const Size panel =
        add(ui::picture("UI/loginpanel.png").anchor(0.5, 1).at(ui::kCenter.x, ui::kHeight / 1.8F))->getContentSize();
    const Point logo =
        add(ui::picture("UI/tovinlogo.png").anchor(0.5, 0).at(ui::kCenter.x, ui::kHeight / 2.5F))->getPosition();

    // For a panel of 600 by 400 the form is 420 by 200. Its top edge lies 20 below the lower edge
    // of the logo.
    const Size size{0.7F * panel.width, 0.5F * panel.height};
    const auto form = add(ui::make<Node>().size(size).anchor(0.5, 1).at(ui::kCenter.x, logo.y - 20));
    name_ = addField(*form, "name", size.height, 40);
    // Placed 5 below the name field, so that field must exist already.
    email_ = addField(*form, "email", name_->getBoundingBox().y - 5, 45);
    form->add(ui::button("UI/blue.png")
                  .pressed("UI/blue_tap.png")
                  .title(ui::label(ui::text("ok"), 40))
                  .titleAnchor(0.5F, 0.35F)
                  .anchor(0.5, 0)
                  .at(size.width / 2, 0)
                  .z(1)
                  .onTap(this, &LoginLayer::loginTouchUpInsideAction));
}

// `top` is the upper edge of both the label and the box, measured in the form's own coordinates.
Ref<EditBox> LoginLayer::addField(Node& form, const std::string& key, float top, int maxLength) {
    const auto [width, height] = form.getContentSize();
    form.add(ui::label(ui::text(key), 25).color(ui::kTitleBrown).anchor(0, 1).at(0, top));
    auto field = form.add(
        ui::make<EditBox>(Size{0.8F * width, 0.25F * height}, "UI/text_box.png").anchor(0, 1).at(width / 4.8F, top));
    field->setFont(ui::kFont, 30);
    field->setMaxLength(maxLength);
    field->setInputMode(InputMode::Email);
    field->setInputFlag(InputFlag::Sensitive);
    field->setReturnKey(ReturnKey::Send);
    return field;
}

void LoginLayer::loginTouchUpInsideAction() {
    // The name is tested first, so with both fields empty the toast asks for the name.
    if (name_->getText().empty() || email_->getText().empty()) {
        showToast(ui::text(name_->getText().empty() ? "inputname" : "inputemail"));
        return;
    }
    // LoginLayerScene has reset the stored kind to None by now; storing it here lets the next
    // launch repeat this login.
    storeLoginKind(kind_);
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    sendRequest(ProfileMessageFactory::updateEmailMessage("", email_->getText()));
    // Only the name is new; the other values are handed back from the current profile.
    sendRequest(ProfileMessageFactory::updateProfileMessage(name_->getText(), me->getGender(), me->getBirthday(),
                                                            me->getPhone(), me->getAvatar()));
    // Does not wait for the answers to the two updates.
    goMainMenu();
}

}  // namespace tovin
