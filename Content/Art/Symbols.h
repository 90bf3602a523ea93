// The plain white symbols on buttons. Each is drawn about the origin, within 20 units of it.
#pragma once

#include "Content/Toolkit/Theme.h"

namespace tovin::content {

struct Symbol {
    Path solid;
    Path lines;
    double lineWidth = 7;
};

namespace symbols {
Symbol tick();
Symbol cross();
Symbol plus();
Symbol speaker();
Symbol notes();
Symbol buzzingPhone();
Symbol globe();
Symbol door();
Symbol person();
Symbol personPlus();
Symbol letter(const std::string& text);
}  // namespace symbols

// Outlined to suit the ground it lies on.
void emboss(Canvas& canvas, const Symbol& symbol, Point center, double size, Color ground);

}  // namespace tovin::content
