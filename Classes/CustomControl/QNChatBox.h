// The speech bubble that shows one chat line, or one emoticon, on the side of its position that its anchor gives.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNChatBox : public Control {
public:
    static Ref<QNChatBox> create() { return makeRef<QNChatBox>(); }
    QNChatBox();

    void show(const std::string& text);
    void hide() { setVisible(false); }
    // Of the text.
    void setSize(Size size) { label_->setDimensions(size); }

    // Whether it hides four seconds after show().
    bool getAutoHide() const { return autoHide_; }
    void setAutoHide(bool on) { autoHide_ = on; }

private:
    Ref<NinePatch> background_;
    Ref<Label> label_;
    Ref<Sprite> emoticon_;
    bool autoHide_ = true;
};

}  // namespace tovin
