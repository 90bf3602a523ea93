// A test that plays the whole game: `driver.enterAsGuest(); driver.tap(driver.key("play"));`
#pragma once

#include <gtest/gtest.h>

#include "Screen/MainScene.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/player/GameDriver.h"

namespace tovin::test {

class GameTest : public testing::Test {
protected:
    // Runs steps of the script language.
    void play(const std::string& steps) {
        Script script(driver, std::cout);
        driver.addSteps(script);
        script.run(steps);
    }

    // The first node of that class in the running scene, hidden or not; null when there is none.
    template <class T>
    static T* findNode(Node* root = Stage::getInstance()->getRunningScene()) {
        if (auto* match = dynamic_cast<T*>(root)) return match;
        for (const Ref<Node>& child : root->getChildren()) {
            if (T* match = findNode<T>(child.get())) return match;
        }
        return nullptr;
    }

    TempFolder dataFolder;
    GameDriver driver{{.dataFolder = dataFolder.path()}};
};

}  // namespace tovin::test
