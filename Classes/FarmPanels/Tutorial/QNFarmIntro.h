// The tutorial's full-screen pages: a horse walks in and speaks. The intro has two pages, a tap turning to the next;
// the end page waits for a second tap, so that a tap meant for the farm does not close it unread.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Label.h"
#include "FarmPanels/Tutorial/CloseListener.h"

namespace tovin {

class FarmIntroPage : public Control {
public:
    // What the listener is told when the intro or the end page goes.
    static constexpr int kIntroClosed = 0;
    static constexpr int kEndClosed = -1;

    void setListener(CloseListener* listener) { listener_ = listener; }
    // Pages are shown as they are built.
    void show(const std::string& /*text*/, int /*step*/) {}
    // Marks the intro as seen, tells the listener and goes.
    void hide();

    bool onTouchBegan(Touch& /*touch*/) override { return true; }
    void onTouchEnded(Touch& touch) override;

protected:
    // `closeId` is what the listener is told when the page goes.
    FarmIntroPage(const std::string& text, int closeId);
    // A tap on the page; the counter has already moved on.
    virtual void turn() = 0;

    Ref<Label> text_;
    int page_ = 1;

private:
    int closeId_;
    CloseListener* listener_ = nullptr;
};

class QNFarmIntro final : public FarmIntroPage {
public:
    QNFarmIntro();

private:
    void turn() override;
};

class QNFarmIntroEnd final : public FarmIntroPage {
public:
    QNFarmIntroEnd();

private:
    void turn() override;
};

}  // namespace tovin
