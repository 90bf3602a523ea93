/*
 * Carries the game through launch, background, return and shutdown. Launch prepares settings, file
 * cache and stage before it shows the logo scene. Going to the background stops the animation and
 * pauses the sound, and coming back reverses this as far as the player's settings allow.
 */
#include "App/GameApplication.h"

#include "Engine/Base/MainThread.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/QNSystemManager.h"
#include "Shell/LogoScene.h"
#include "Shell/ScreenSize.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kNormalFrameWidth = 800;

}  // namespace

void GameApplication::applicationDidFinishLaunching() {
    QNSetting* settings = QNSetting::getInstance();
    settings->setForeground(true);
    // Made now, since it notes whether the cache folder was there before anything creates it.
    QNFileCacheManager::getInstance();

    Stage* stage = Stage::getInstance();
    // A frame 799 wide counts as mini, one of 800 as normal.
    const int sizeClass =
        stage->getFrameSize().width < kNormalFrameWidth ? QNSetting::kSizeMini : QNSetting::kSizeNormal;
    // Compares the stored size class with this screen's, and a difference turns on the full
    // download.
    if (UserDefault::getInt("size") != sizeClass) settings->setDowloadAll(true);
    useSizeClass(sizeClass);
    settings->setResourceURL(resourcePackageURL(sizeClass));
    stage->setFrameInterval(1.0F / 60);

    MainScene::show<LogoScene>(false);
    // Set last, so hasLaunched stays false until the first scene has been shown.
    launched_ = true;
}

void GameApplication::applicationDidEnterBackground() {
    QNSetting::getInstance()->setForeground(false);
    QNLog::writeLog("applicationDidEnterBackground");
    Stage::getInstance()->stopAnimation();
    Audio::pauseMusic();
    Audio::pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    QNLog::writeLog("applicationWillEnterForeground");
    QNSetting* settings = QNSetting::getInstance();
    settings->setClientInfo(PlatformHelper::getInstance()->getClientInfo());
    Stage::getInstance()->startAnimation();
    settings->setForeground(true);
    QNFarmManager::getInstance()->syncTime();
    // Music and effects have separate settings, so one may resume while the other stays paused.
    if (settings->getMusic()) Audio::resumeMusic();
    if (settings->getSound()) Audio::resumeAllEffects();
}

void GameApplication::shutdown() {
    // The order matters: work that the first two post while they end is thrown away by
    // discardPosted, and the stage goes last because the others may still hold things on it.
    QNSystemManager::shutdown();
    QNFileCacheManager::getInstance()->shutdown();
    MainThread::discardPosted();
    Stage::getInstance()->shutdown();
}

}  // namespace tovin
