// Where the market's cells lie on the screen.
#pragma once

#include "Engine/Base/Geometry.h"
#include "tools/player/GameDriver.h"

namespace tovin::test {

// A slot of the shop, or an advertised offer: four to a row, from the top.
inline Point cellAt(int index) {
    const auto column = static_cast<float>(index % 4);
    const auto row = static_cast<float>(index / 4);
    return {34 + 188.2F * column + 94, 52 + 430 - 215 * row - 107};
}

// The first goods of the chooser.
inline constexpr Point kFirstChoice{180 + 90, 95 + 360 - 90};

// In the own shop: the first slot, then the first goods other than a horse, up to their pricing dialog.
inline void chooseFirstGoods(GameDriver& driver) {
    driver.tap(cellAt(0));
    driver.waitFor(Target::node("SelectToMarket"));
    driver.tap(Target::picture("UI/item.png"));
    driver.sleep(0.5);
    driver.tap(kFirstChoice);
    driver.waitFor(Target::node("AddItem"));
}

}  // namespace tovin::test
