#include "Screen/DialogLayer.h"

#include "Screen/MainLayer.h"
#include "Support/QNLog.h"

namespace tovin {

DialogLayer::DialogLayer(bool transparent)
    : ColorLayer(transparent ? kClear : kBlack.withAlpha(100)), transparent_(transparent) {}

DialogLayer::~DialogLayer() {
    QNLog::writeLog("release Dialog Layer");
}

void DialogLayer::showWaiting() {
    MainLayer::showWaiting();
}

void DialogLayer::dismissWaiting() {
    MainLayer::dismissWaiting();
}

void DialogLayer::onEnter() {
    ColorLayer::onEnter();
    setTouchMode(TouchMode::Single);
    scheduleTick(*this);
}

}  // namespace tovin
