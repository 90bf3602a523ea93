// A bare scene on the stage, with the protocol fixture playing the server's part.
#pragma once

#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Screen/MainScene.h"
#include "Support/QNFileCacheManager.h"
#include "tests/Fixtures/ProtocolTest.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/driver/Driver.h"

namespace tovin::test {

class BareScene : public MainScene {
public:
    void keyBackClicked() override { exitgame(); }
};

class ScreenTest : public ProtocolTest {
protected:
    // The writable path and the language are set before the scene is built, so that whatever it
    // reads or stores while starting up already uses them.
    ScreenTest() {
        Files::setWritablePath(folder.path());
        UserDefault::setString("lang", "en");
        scene = MainScene::show<BareScene>();
        driver.frame();
    }
    // This body runs before the members are destroyed, so the cache shuts down while the folder
    // object still exists.
    ~ScreenTest() override { QNFileCacheManager::getInstance()->shutdown(); }

    bool shows(const std::string& picture) const { return static_cast<bool>(driver.find(Target::picture(picture))); }

    // Declared first and therefore destroyed last, after the scene and the driver.
    TempFolder folder;
    Driver driver;
    Ref<MainScene> scene;
};

}  // namespace tovin::test
