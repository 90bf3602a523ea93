// For looking at the farm's screens in each language: TOVIN_FARM_LANGUAGE picks the language ("en", "vi", "china",
// "german") and TOVIN_FARM_SHOTS names a folder that the tests take their pictures into. Unset, both do nothing.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Services/UserDefault.h"
#include "tools/player/GameDriver.h"

namespace tovin::test {

inline void useFarmLanguage() {
    if (const char* language = std::getenv("TOVIN_FARM_LANGUAGE")) UserDefault::setString("lang", language);
}

// The game runs on for the settling time first, but only when pictures are taken.
inline void farmShot(GameDriver& driver, const std::string& name, float settle = 1) {
    if (const char* folder = std::getenv("TOVIN_FARM_SHOTS")) {
        driver.sleep(settle);
        driver.shot(std::filesystem::path(folder) / (name + ".png"));
    }
}

}  // namespace tovin::test
