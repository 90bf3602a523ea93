// An on/off box whose state can live in the user-default store.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

// As large as its on picture, and placed by its lower left corner.
class KVControlCheckBox : public Control {
public:
    // The background and the label may be null. The box starts as stored under the key, and checked when nothing is.
    static Ref<KVControlCheckBox> create(Ref<Sprite> on, Ref<Sprite> off, Ref<NinePatch> background, Ref<Label> label,
                                         const std::string& key);
    static Ref<KVControlCheckBox> checkBoxFromFiles(const std::string& onFile, const std::string& offFile,
                                                    const std::string& backgroundFile, const Rect& backgroundRect,
                                                    const std::string& labelText, const std::string& fontFile,
                                                    float fontSize, const std::string& key);
    void initFromSprites(Ref<Sprite> on, Ref<Sprite> off, Ref<NinePatch> background, Ref<Label> label,
                         const std::string& key);

    bool getIsChecked() const { return checked_; }
    virtual void setIsChecked(bool checked);
    // The state is stored only by this call.
    void saveValue() const;

    void setLabelAnchorPoint(Point anchor);
    int getHorizontalOrigin() const { return horizontalOrigin_; }
    int getVerticalMargin() const { return verticalMargin_; }
    void setMargins(int horizontal, int vertical);

    void needsLayout() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;

private:
    Ref<Sprite> on_;
    Ref<Sprite> off_;
    Ref<NinePatch> background_;
    Ref<Label> label_;
    std::string key_;
    bool checked_ = false;
    int horizontalOrigin_ = 8;
    int verticalMargin_ = 2;
};

namespace ui {

Builder<KVControlCheckBox> checkBox(const std::string& onFile, const std::string& offFile, const std::string& key = "");

}  // namespace ui
}  // namespace tovin
