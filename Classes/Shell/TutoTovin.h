// The rules of the horse race, on eight pages to leaf through.
#pragma once

#include "Screen/DialogLayer.h"

namespace tovin {

class TutoTovin : public DialogLayer {
public:
    void onEnter() override;

private:
    void addTuto();
    void turnBy(int pages);
    void backTouchUpInsideAction() { turnBy(-1); }
    void nextTouchUpInsideAction() { turnBy(1); }
    void closeTouchUpInsideAction();

    int page_ = 0;
};

}  // namespace tovin
