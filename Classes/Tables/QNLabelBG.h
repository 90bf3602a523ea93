// A short notice on a stretched background, such as a row's name over a Mau Binh hand.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/NinePatch.h"

namespace tovin {

class QNLabelBG : public Node {
public:
    static Ref<QNLabelBG> create(const std::string& background = "minigame/over9path.png");

    // Shows the text; with auto-hide on it goes again after 5 s.
    void show(const std::string& text);
    void hide() { setVisible(false); }
    void setSize(Size size) { label_->setDimensions(size); }
    void setTextColor(Color color) { label_->setTextColor(color); }
    Color textColor() const { return label_->getTextColor(); }
    bool getAutoHide() const { return autoHide_; }
    void setAutoHide(bool autoHide) { autoHide_ = autoHide; }
    const std::string& getText() const { return label_->getString(); }

private:
    Ref<NinePatch> background_;
    Ref<Label> label_;
    bool autoHide_ = false;
};

}  // namespace tovin
