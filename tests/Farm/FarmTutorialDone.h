// For tests of the farm itself: a player who has been through the farm's tutorial, so that no page covers the farm.
#pragma once

#include "Network/Farm/QNSettingFarm.h"

namespace tovin::test {

inline void finishFarmTutorial() {
    auto* settings = QNSettingFarm::getInstance();
    settings->checkFlag(FarmFlag::IntroSeen, true);
    settings->checkFlag(FarmFlag::TutorialFinished, true);
}

}  // namespace tovin::test
