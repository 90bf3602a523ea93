// What the shell's small popups share: a panel, a title, a close button and a screen to report to.
#pragma once

#include "Screen/Delegates.h"
#include "Screen/DialogLayer.h"
#include "Screen/Ui.h"

namespace tovin {

class SettingsPopup : public DialogLayer {
public:
    void setDelegate(WeakRef<LangDelegateProtocol> delegate) { delegate_ = std::move(delegate); }

protected:
    // The middle of the panel's writing.
    static constexpr float kTextX = ui::kCenter.x + 20;

    void addPanel(const std::string& picture) {
        add(ui::picture(picture).scale(0.8F).at(ui::kCenter.x + 10, ui::kCenter.y));
    }
    Ref<Label> addTitle(const std::string& key, float top) {
        return add(ui::label(ui::text(key), 40).color(ui::kTitleBrown).anchor(0.5, 1).at(kTextX, top));
    }
    void addCloseButton(Point corner) {
        add(ui::closeButton().anchor(1, 1).at(corner).onTap(this, &SettingsPopup::closeTouchUpInsideAction));
    }

    void tellDelegate() const {
        if (delegate_) delegate_->onChangeLang();
    }
    void closeTouchUpInsideAction() {
        ui::playButtonSound();
        removeFromParent();
    }

private:
    WeakRef<LangDelegateProtocol> delegate_;
};

}  // namespace tovin
