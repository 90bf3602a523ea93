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

inline void farmShot(GameDriver& driver, const std::string& name) {
    if (const char* folder = std::getenv("TOVIN_FARM_SHOTS")) {
        driver.sleep(1);
        driver.shot(std::filesystem::path(folder) / (name + ".png"));
    }
}

}  // namespace tovin::test
