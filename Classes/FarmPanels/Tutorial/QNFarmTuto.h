// The tutorial's panel: the title of a step over a little animation of what to do, with a button to close it.
#pragma once

#include <functional>

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Scene/Node.h"
#include "FarmPanels/Tutorial/CloseListener.h"

namespace tovin {

class QNFarmTuto final : public Node {
public:
    static constexpr Size kSize{400, 300};
    static constexpr Point kShownAt{480, 320};
    static constexpr Point kGoneAt{1400, 320};

    QNFarmTuto();

    // Pops up after a pause, so that the farm is seen first.
    void show(const std::string& title, int step);
    void showNotDelay(const std::string& title, int step);
    // Slides away and tells the listener; only a panel on show.
    void hide();
    void setListener(CloseListener* listener) { listener_ = listener; }
    // While `covering` answers true, as a panel of the display opened over the panel's place does, the panel waits
    // aside, still on its step, and comes back when it answers false. Shown on request it stays.
    void keepClearOf(std::function<bool()> covering);
    void doneTouchUpInsideAction();

    bool isShown() const { return shown_; }
    bool isAside() const { return aside_; }
    int getStep() const { return step_; }

private:
    void prepare(const std::string& title, int step);
    void keepClear();
    void slideAway();

    Ref<BitmapLabel> title_;
    int step_ = 0;
    bool shown_ = false;
    bool aside_ = false;
    bool requested_ = false;
    std::function<bool()> covering_;
    CloseListener* listener_ = nullptr;
};

}  // namespace tovin
