// A short message that hides itself.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class QNToast : public Control {
public:
    static Ref<QNToast> create() { return makeRef<QNToast>(); }
    // Hidden, at the bottom of the screen.
    static Ref<QNToast> addTo(Node& screen);
    QNToast();

    void show(const std::string& text);
    void hide();

    // Whether hiding also removes it from its parent.
    bool getRemove() const { return remove_; }
    void setRemove(bool remove) { remove_ = remove; }

private:
    void restAboveTheBottomRow();

    Ref<NinePatch> background_;
    Ref<Label> label_;
    bool remove_ = false;
};

}  // namespace tovin
